#pragma once
// Makes the chemistry tools known to the catalogue.
void registerChemistry();
