#pragma once
// Registers the algebra tools' windows with the catalogue.
void registerAlgebra();
