#pragma once
// A line of a sentence with controls in its gaps: one label whose text holds a run of blanks
// under each control, so that the line reads as one sentence around the controls.
#include <QString>
#include <variant>
#include <vector>

class QLabel;
class QWidget;

namespace word {

// A piece of the line: literal text, or a control (already sized) that sits in a gap.
using SentencePiece = std::variant<QString, QWidget*>;

// Writes the line into the label (placed at its left and top beforehand) and moves each control,
// a sibling of the label, over its run of blanks, centred on the line's height.
void setSentence(QLabel* line, const std::vector<SentencePiece>& pieces);

} // namespace word
