/*
 * Ties the name "frmWord" to a factory that makes the window.
 */
#include "tools/word/RegisterWord.h"

#include "shell/Catalogue.h"
#include "tools/word/frmWord.h"

void registerWord()
{
    registerWindow("frmWord", [] { return new frmWord; });
}
