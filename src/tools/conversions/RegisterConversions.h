#pragma once
// Registers the conversion tools' windows with the catalogue.
void registerConversions();
