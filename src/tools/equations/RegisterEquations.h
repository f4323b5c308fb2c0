#pragma once
// Registers the equation tools' windows with the catalogue.
void registerEquations();
