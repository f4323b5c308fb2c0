/*
 * Builds two small widgets for the arithmetic tools and hands them to the given parent, which owns
 * them.
 */
#include "tools/arithmetic/Controls.h"

#include "platform/ControlColours.h"
#include "platform/Twips.h"
#include "shell/Choice.h"

#include <QRadioButton>

namespace arith {

QRadioButton* addOption(QWidget* parent, const QString& name, const QString& caption, std::function<void()> chosen)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    choice::onChosen(option, option, std::move(chosen));
    return option;
}

QWidget* addRule(QWidget* parent, const QString& name, int x1, int x2, int y, int width, uint32_t colour)
{
    auto* rule = new QWidget(parent);
    rule->setObjectName(name);
    rt::setBackColor(rule, colour);
    // Width 0 still gives one pixel. The rule is centred on y: at width 2 it starts one pixel
    // above.
    const int thickness = std::max(1, width);
    rule->setGeometry(rt::twipsToPixels(x1), rt::twipsToPixels(y) - thickness / 2, rt::twipsToPixels(x2 - x1),
                      thickness);
    return rule;
}

} // namespace arith
