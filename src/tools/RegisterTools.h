#pragma once

// Registers the windows of every built tool with the catalogue.
void registerAllTools();
