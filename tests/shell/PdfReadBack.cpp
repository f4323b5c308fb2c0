/*
 * Finds what it needs in a PDF by searching the raw bytes, without following the cross-reference
 * table or the page tree. `read` matches image and page dictionaries by pattern, and each page
 * match gives the number of its content object. `objectStream` inflates that object, and `textOf`
 * replays its operators into runs of text.
 */
#include "PdfReadBack.h"

#include <QByteArray>
#include <QFile>
#include <QLineF>
#include <QRegularExpression>
#include <QTransform>

namespace pdftest {

namespace {

// The stream of object `number`, inflated; empty when missing.
QByteArray objectStream(const QByteArray& pdf, int number)
{
    // The leading newline keeps object 5 from matching inside "15 0 obj".
    const qsizetype object = pdf.indexOf("\n" + QByteArray::number(number) + " 0 obj");
    if (object < 0) return {};
    const qsizetype start = pdf.indexOf("stream\n", object);
    const qsizetype end = pdf.indexOf("endstream", start);
    if (start < 0 || end < 0) return {};
    const QByteArray deflated = pdf.mid(start + 7, end - start - 7);
    // qUncompress wants the expected size first (a guess is enough; it grows as needed).
    QByteArray framed(4, '\0');
    const quint32 guess = quint32(deflated.size()) * 8;
    // The size goes in big-endian: 1000 deflated bytes give a guess of 8000, framed as 00 00 1F
    // 40.
    for (int i = 0; i < 4; ++i) framed[i] = char(guess >> (24 - 8 * i));
    return qUncompress(framed + deflated);
}

// Uses the last six operands, in the order PDF writes them; fewer than six give the identity.
QTransform matrixOf(const std::vector<qreal>& v)
{
    return v.size() < 6 ? QTransform() : QTransform(v[v.size() - 6], v[v.size() - 5], v[v.size() - 4], v[v.size() - 3],
                                                    v[v.size() - 2], v[v.size() - 1]);
}

// Follows the graphics and text state through a page's content and collects its runs of text.
std::vector<TextRun> textOf(const QByteArray& content)
{
    std::vector<TextRun> runs;
    std::vector<qreal> operands;
    std::vector<QTransform> saved;
    QTransform ctm, textMatrix, lineMatrix;
    qreal fontSize = 0;
    bool inRun = false;
    TextRun run;
    for (const QByteArray& token : content.simplified().split(' ')) {
        bool number = false;
        const qreal value = token.toDouble(&number);
        if (number) {
            operands.push_back(value);
            continue;
        }
        // Operands, not operators, so they must not reach the clear below.
        if (token.startsWith('/') || token.startsWith('<') || token.startsWith('[') || token.startsWith(']')) continue;
        if (token == "q") {
            saved.push_back(ctm);
        } else if (token == "Q" && !saved.empty()) {
            ctm = saved.back();
            saved.pop_back();
        } else if (token == "cm") {
            // The new matrix goes on the left to apply first: moving by 10 under a scale of 2
            // shifts the page by 20.
            ctm = matrixOf(operands) * ctm;
        } else if (token == "BT") {
            textMatrix = lineMatrix = QTransform();
        } else if (token == "Tm") {
            textMatrix = lineMatrix = matrixOf(operands);
        } else if (token == "Td" && operands.size() >= 2) {
            // Td counts from the start of the line, not from the last glyph: moves of 5 and then 7
            // end at 12.
            lineMatrix = QTransform::fromTranslate(operands[operands.size() - 2], operands.back()) * lineMatrix;
            textMatrix = lineMatrix;
        } else if (token == "Tf" && !operands.empty()) {
            fontSize = operands.back();
        } else if (token == "Tj") {
            const QTransform toPage = textMatrix * ctm;
            const QPointF origin = toPage.map(QPointF(0, 0));
            if (!inRun) {
                run.first = origin;
                // Measured as a length on the page, so a flipped axis does not matter: size 100
                // under a scale of 0.12 gives 12.
                run.size = QLineF(origin, toPage.map(QPointF(0, fontSize))).length();
            }
            run.last = origin;
            inRun = true;
        } else if (token == "ET") {
            if (inRun) runs.push_back(run);
            inRun = false;
        }
        // Operators not handled above also drop their numbers here.
        operands.clear();
    }
    return runs;
}

} // namespace

Document read(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray pdf = in.readAll();
    // Latin-1 turns each byte into one character, so binary streams cannot upset the matching.
    const QString text = QString::fromLatin1(pdf);
    Document document;
    document.fonts = int(pdf.count("/FontFile2"));
    static const QRegularExpression image(QStringLiteral(R"(/Subtype /Image\s*/Width (\d+)\s*/Height (\d+))"));
    for (const auto& m : image.globalMatch(text)) document.images.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
    // The space after /Page rules out /Pages, and [^>] keeps the match from running past the end
    // of the dictionary.
    static const QRegularExpression page(
        QStringLiteral(R"(/Type /Page\s[^>]*?/Contents (\d+) 0 R[^>]*?/MediaBox \[\s*0 0 ([\d.]+) ([\d.]+)\s*\])"));
    for (const auto& m : page.globalMatch(text))
        document.pages.push_back({QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble()),
                                  textOf(objectStream(pdf, m.captured(1).toInt()))});
    return document;
}

} // namespace pdftest
