#pragma once
// A paste into a number box, over its whole text: taken as `shown`, or refused whole with a
// message that names what the box does not take (`refused`; empty where the paste is taken).
#include "kit/Kit.h"

inline void expectPaste(kit::App& app, QWidget* window, const char* box, const char* pasted, const char* shown,
                        const char* refused)
{
    app.dialogs().clear();
    kit::paste(window, box, QString::fromUtf8(pasted));
    EXPECT_EQ(kit::text(window, box), QString::fromUtf8(shown));
    if (*refused)
        kit::expectOnlyMessage(app.dialogs(), "This box does not take " + QString::fromUtf8(refused) + ". Nothing was pasted.",
                               "Paste Error", rt::vbInformation);
    else
        EXPECT_TRUE(app.dialogs().messages.empty());
}
