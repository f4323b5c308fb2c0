#pragma once

// Registers the windows of the equation solvers with the catalogue.
void registerSolvers();
