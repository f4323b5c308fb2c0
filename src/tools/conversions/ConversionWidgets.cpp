/*
 * Creates coloured rules and exclusive button groups owned by the Qt parent passed in, and turns a
 * stored setting's text into a flag, keeping no state between calls.
 */
#include "tools/conversions/ConversionWidgets.h"

#include "platform/Colour.h"
#include "platform/NumberText.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QPalette>

namespace conversions {

QFrame* addRule(QWidget* parent, const QString& name, uint32_t bgr, int left, int top, int length, bool vertical,
                int thickness)
{
    auto* rule = new QFrame(parent);
    rule->setObjectName(name);
    rule->setFrameShape(QFrame::NoFrame);
    // Without this a child widget paints no background of its own and the parent shows through
    // instead of the Window colour set below.
    rule->setAutoFillBackground(true);
    QPalette palette = rule->palette();
    palette.setColor(QPalette::Window, rt::fromBgr(bgr));
    rule->setPalette(palette);
    const int along = rt::twipsToPixels(length);
    // Thickness counts in pixels while length, left and top are twips, and it is raised to at
    // least 1 so that a rule cannot vanish.
    const int across = std::max(1, thickness);
    const int x = rt::twipsToPixels(left);
    const int y = rt::twipsToPixels(top);
    if (vertical) rule->setGeometry(x, y, across, along);
    else rule->setGeometry(x, y, along, across);
    return rule;
}

void exclusiveSet(QWidget* owner, std::initializer_list<QAbstractButton*> options)
{
    auto* group = new QButtonGroup(owner);
    for (QAbstractButton* option : options) group->addButton(option);
}

bool readFlag(const QString& text, bool defaultValue)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    if (!rt::isNumeric(t)) return defaultValue;
    return rt::toDouble(t) != 0;
}

} // namespace conversions
