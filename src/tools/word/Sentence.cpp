/*
 * Builds the label's text piece by piece and uses the width so far to place each control.
 */
#include "tools/word/Sentence.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

namespace word {

void setSentence(QLabel* line, const std::vector<SentencePiece>& pieces)
{
    const QFontMetrics metrics(line->font());
    // At least 1, because it is a divisor below.
    const int blank = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    QString text;
    for (const SentencePiece& piece : pieces) {
        if (const auto* words = std::get_if<QString>(&piece)) {
            text += *words;
            continue;
        }
        QWidget* control = std::get<QWidget*>(piece);
        const int start = metrics.horizontalAdvance(text);
        // A blank's width of room on either side of the control.
        const int blanks = (control->width() + 2 * blank + blank - 1) / blank;
        // The division above rounds up: a control 101 wide with blanks of 4 needs 109, takes 28
        // blanks, and sits 5 into a room of 112.
        const int room = blanks * blank;
        control->move(line->x() + start + (room - control->width()) / 2,
                      line->y() + (line->height() - control->height()) / 2);
        text += QString(blanks, QLatin1Char(' '));
    }
    line->setTextFormat(Qt::PlainText);
    line->setText(text);
    line->resize(metrics.horizontalAdvance(text) + blank, line->height());
}

} // namespace word
