#pragma once

// Registers the windows of this subsystem with the catalogue.
void registerStatistics();
