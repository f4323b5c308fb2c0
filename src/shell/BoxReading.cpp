/*
 * Turns the text of line edits into numbers, with errors that name the box. number and exact go
 * through read(), which rewords a Type mismatch; the expect functions call them in list order, so
 * the first bad box raises and later ones are not read. exactFraction calls its reader directly,
 * so its errors are not reworded.
 */
#include "shell/BoxReading.h"

#include "platform/ExactFraction.h"
#include "platform/ExactQuantities.h"
#include "platform/WholeNumber.h"

#include <QVariant>
#include <QWidget>

namespace boxes {

QString caption(const QWidget* box)
{
    const QString name = box->accessibleName().trimmed();
    return name.isEmpty() ? box->objectName() : name;
}

QString notANumberMessage(const QWidget* box)
{
    return QStringLiteral("The box \"%1\" does not hold a number. Correct it.").arg(caption(box));
}

void refuse(const QWidget* box) { throw rt::RuntimeError(rt::ErrTypeMismatch, notANumberMessage(box)); }

double number(const QLineEdit* box) { return read(box, rt::wholeVal); }

mpq_class exact(const QLineEdit* box) { return read(box, rt::wholeExact); }

mpq_class exactFraction(const QLineEdit* box) { return rt::exactFraction(box->text()).value; }

void expectNumbers(std::initializer_list<const QLineEdit*> boxes)
{
    for (const QLineEdit* box : boxes) number(box);
}

void expectWholeNumbers(std::initializer_list<const QLineEdit*> boxes)
{
    // An exact value is whole when its denominator is 1: 2.5 is 5/2 and is refused.
    for (const QLineEdit* box : boxes)
        if (exact(box).get_den() != 1) refuse(box);
}

namespace {
const char* const kPastesLeaveNumbers = "pastesLeaveNumbers";
}

void setPastesLeaveNumbers(QLineEdit* box) { box->setProperty(kPastesLeaveNumbers, true); }

// A box that was never marked has no such property; the invalid QVariant it gives reads as false.
bool pastesLeaveNumbers(const QLineEdit* box) { return box->property(kPastesLeaveNumbers).toBool(); }

} // namespace boxes
