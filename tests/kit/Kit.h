#pragma once
namespace kit {
// Pins the locale to en_US and gives the process an empty settings store of its own.
void prepareProcess();
}
