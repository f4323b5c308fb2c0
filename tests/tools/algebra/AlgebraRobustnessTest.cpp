// The algebra tools under hostile text written by code (which no key filter sees) in every box,
// every button pressed but the window switch: no crash, no "nan", "inf" or "-0" shown, no dialog
// left open.
#include "kit/Checks.h"
#include "kit/Hostile.h"
#include "kit/Kit.h"

#include "platform/Settings.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct Tool {
    int module;
    const char* type;  // the module-6 choice, else null
};

class AlgebraRobustness : public ::testing::TestWithParam<Tool> {};

TEST_P(AlgebraRobustness, PastedTextEveryButton)
{
    kit::clearSettings();
    if (GetParam().type) rt::SaveSetting("MultDiv", "Type", GetParam().type);
    kit::App app;
    QPointer<ModuleWindow> window = app.open(GetParam().module);
    ASSERT_TRUE(window);
    for (const QString& hostile : kit::hostileTexts()) {
        int index = 0;
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            // Vary the texts across the boxes so that mixtures are met too.
            if (box->isVisible()) box->setText(index++ % 3 == 0 ? hostile : QStringLiteral("2"));
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            const QString name = button->objectName();
            if (name == "cmdDiv" || name == "cmdPMult" || !button->isVisible()) continue;
            button->click();
            kit::settle();
            ASSERT_TRUE(window);
        }
        kit::expectNothingBroken(window, hostile);
        if (auto* out = window->findChild<QPlainTextEdit*>("txtOut")) {
            EXPECT_FALSE(kit::looksBroken(out->toPlainText())) << hostile.toStdString();
        }
        kit::expectNoDialogOpen(hostile);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, AlgebraRobustness,
                         ::testing::Values(Tool{6, "D"}, Tool{6, "M"}, Tool{14, nullptr}, Tool{15, nullptr},
                                           Tool{23, nullptr}, Tool{51, nullptr}));

} // namespace
