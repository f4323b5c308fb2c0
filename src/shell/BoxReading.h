#pragma once
// Reading a box whole. A text that is more than a number ("1-2", "5E", "NaN") is never read in
// part: the reading is refused with a message that names the box by its caption, and the box
// keeps what was typed.
#include "platform/RuntimeError.h"

#include <QLineEdit>
#include <QString>
#include <gmpxx.h>
#include <initializer_list>

namespace boxes {

// The caption a message names a box by: the name a screen reader reads for it (its caption), else
// its object name.
QString caption(const QWidget* box);
// "The box "<caption>" does not hold a number. Correct it."
QString notANumberMessage(const QWidget* box);
// Raises Type mismatch with that message.
[[noreturn]] void refuse(const QWidget* box);

// The box's text read by `reader`; a Type mismatch the reading raises is raised again with the
// message that names the box. Other errors (Overflow, say) pass as they are.
template <class Reader>
auto read(const QLineEdit* box, Reader&& reader) -> decltype(reader(QString()))
{
    try {
        return reader(box->text());
    } catch (const rt::RuntimeError& error) {
        if (error.number() != rt::ErrTypeMismatch) throw;
        refuse(box);
    }
}

// The number a box holds (rt::wholeVal): a blank box is 0, a text that is more than a number is
// refused by name.
double number(const QLineEdit* box);
// The exact value the box's text spells (rt::wholeExact): a blank box is 0, "0.1" is one tenth,
// and a text that is more than a number is refused by name. Verdicts are made on these values.
mpq_class exact(const QLineEdit* box);
// The exact value a fraction box's text spells, as ModuleWindow::readFraction reads it: "0.1" is
// one tenth, "1/3" one third, a refused fraction 0. For a box readFraction has read already.
mpq_class exactFraction(const QLineEdit* box);
// Refuses by name the first of the boxes whose text is not blank and not a number.
void expectNumbers(std::initializer_list<const QLineEdit*> boxes);
// The same for boxes that take whole numbers: a number with a fraction ("2.5", which only a screen
// reader or code puts in a box that types digits alone) is refused by name, never rounded.
void expectWholeNumbers(std::initializer_list<const QLineEdit*> boxes);

// A box whose pastes must leave it holding a number (or nothing): a paste that would leave text
// that is no number ("-" alone, "1E", "1E400") is refused whole with the paste message. Typing
// passes through such texts on its way to a number; a paste is one step and must not stop there.
void setPastesLeaveNumbers(QLineEdit* box);
bool pastesLeaveNumbers(const QLineEdit* box);

} // namespace boxes
