#pragma once
// Registers the windows of the dates, finance and colour tools with the catalogue.
void registerDatesFinance();
