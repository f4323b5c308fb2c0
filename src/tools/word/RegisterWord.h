#pragma once
// Registers the word-problem tool with the catalogue.
void registerWord();
