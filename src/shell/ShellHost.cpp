/*
 * Keeps one unowned, program-wide host pointer, null until set.
 */
#include "shell/ShellHost.h"

namespace {
ShellHost* g_host = nullptr;
}

ShellHost* shellHost() { return g_host; }
void setShellHost(ShellHost* host) { g_host = host; }
