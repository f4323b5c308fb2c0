#include "platform/FormatPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace rt::detail {

Decimal toDecimal(double x)
{
    Decimal d;
    if (x == 0) return d;
    char buf[40];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, 14);
    const std::string text(buf, res.ptr);
    const auto e = text.find('e');
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.point = std::atoi(text.c_str() + e + 1) + 1;
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

void roundDigits(Decimal& d, int keep)
{
    if (keep >= int(d.digits.size())) return;
    const bool up = keep >= 0 && d.digits[keep] >= '5';
    d.digits.resize(std::max(keep, 0));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i];
        }
    }
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    if (d.digits.empty()) d.point = 0;
}

double toDouble(const Decimal& d)
{
    if (d.isZero()) return 0;
    const std::string text = "0." + d.digits + "e" + std::to_string(d.point);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

namespace {

enum class Kind { Literal, Digit, Point, Exponent, Comma };

struct Item {
    Kind kind;
    QString text = {};     // Literal
    bool zero = false;     // Digit: '0' rather than '#'
    bool fraction = false; // Digit: after the decimal point
    bool upperE = true;    // Exponent
    bool plus = false;     // Exponent: "E+" always shows the sign
    int expMin = 0;        // Exponent: '0' placeholders after the sign
};

struct Section {
    std::vector<Item> items;
    bool grouping = false;
    int thousandsScale = 0; // commas right after the last integer placeholder divide by 1000
    int percents = 0;
    bool scientific = false;
    int intPlaces = 0, intMin = 0, fracPlaces = 0, fracMin = 0;
};

std::vector<QString> splitSections(const QString& pattern)
{
    std::vector<QString> sections(1);
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') quoted = !quoted;
        if (!quoted && c == u'\\' && i + 1 < pattern.size()) {
            sections.back() += c;
            sections.back() += pattern[++i];
            continue;
        }
        if (!quoted && c == u';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

void addLiteral(Section& s, const QString& text)
{
    if (!s.items.empty() && s.items.back().kind == Kind::Literal)
        s.items.back().text += text;
    else
        s.items.push_back({Kind::Literal, text});
}

// Turns the commas of the integer part into flags: between placeholders they group digits,
// after the last one they scale by 1000 each.
void resolveCommas(Section& s)
{
    bool digitBefore = false;
    int pending = 0;
    for (const Item& item : s.items) {
        if (item.kind == Kind::Point || item.kind == Kind::Exponent) break;
        if (item.kind == Kind::Digit) {
            if (digitBefore && pending > 0) s.grouping = true;
            pending = 0;
            digitBefore = true;
        } else if (item.kind == Kind::Comma && digitBefore) {
            ++pending;
        }
    }
    s.thousandsScale = pending;
    std::erase_if(s.items, [](const Item& i) { return i.kind == Kind::Comma; });
}

Section parseSection(const QString& p)
{
    Section s;
    bool inFraction = false, seenExponent = false;
    bool seenZero = false;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'"') {
            const qsizetype end = p.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? p.size() : end;
            addLiteral(s, p.mid(i + 1, stop - i - 1));
            i = stop;
        } else if (c == u'\\') {
            if (i + 1 < p.size()) addLiteral(s, QString(p[++i]));
        } else if ((c == u'0' || c == u'#') && !seenExponent) {
            Item item{Kind::Digit};
            item.zero = c == u'0';
            item.fraction = inFraction;
            if (inFraction) {
                ++s.fracPlaces;
                if (item.zero) s.fracMin = s.fracPlaces;
            } else {
                ++s.intPlaces;
                seenZero = seenZero || item.zero;
                if (seenZero) ++s.intMin;
            }
            s.items.push_back(item);
        } else if (c == u'.' && !inFraction && !seenExponent) {
            inFraction = true;
            s.items.push_back({Kind::Point});
        } else if (c == u',' && !seenExponent) {
            if (!inFraction) s.items.push_back({Kind::Comma});
        } else if ((c == u'E' || c == u'e') && !seenExponent && i + 1 < p.size()
                   && (p[i + 1] == u'+' || p[i + 1] == u'-')) {
            Item item{Kind::Exponent};
            item.upperE = c == u'E';
            item.plus = p[++i] == u'+';
            while (i + 1 < p.size() && (p[i + 1] == u'0' || p[i + 1] == u'#'))
                item.expMin += p[++i] == u'0' ? 1 : 0;
            seenExponent = true;
            s.scientific = true;
            s.items.push_back(item);
        } else {
            if (c == u'%') ++s.percents;
            addLiteral(s, QString(c));
        }
    }
    resolveCommas(s);
    // Without integer placeholders the whole part still shows, just before the point.
    if (s.intPlaces == 0 && !s.scientific) {
        const auto point = std::find_if(s.items.begin(), s.items.end(),
                                        [](const Item& i) { return i.kind == Kind::Point; });
        if (point != s.items.end()) {
            s.items.insert(point, Item{Kind::Digit});
            s.intPlaces = 1;
        }
    }
    return s;
}

struct Parts {
    std::string intDigits, fracDigits;
    int exponent = 0;
    bool isZero = true;
};

Parts splitDigits(const Section& s, Decimal d)
{
    Parts parts;
    if (!d.isZero()) d.point += 2 * s.percents - 3 * s.thousandsScale;
    if (s.scientific) {
        roundDigits(d, s.intPlaces + s.fracPlaces);
        parts.exponent = d.isZero() ? 0 : d.point - s.intPlaces;
    } else {
        roundDigits(d, d.point + s.fracPlaces);
    }
    const int intCount = s.scientific ? s.intPlaces : d.point; // digits before the point
    const auto digitAt = [&](int i) { return i >= 0 && i < int(d.digits.size()) ? d.digits[i] : '0'; };
    if (!d.isZero())
        for (int i = 0; i < intCount; ++i) parts.intDigits += digitAt(i);
    for (int i = 0; i < s.fracPlaces; ++i) parts.fracDigits += d.isZero() ? '0' : digitAt(intCount + i);
    if (int(parts.intDigits.size()) < s.intMin)
        parts.intDigits.insert(0, s.intMin - parts.intDigits.size(), '0');
    parts.isZero = d.isZero();
    return parts;
}

QString render(const Section& s, const Parts& parts, const Symbols& symbols)
{
    const QString intDigits = QString::fromStdString(parts.intDigits);
    const int length = int(intDigits.size());
    int shown = s.fracMin;
    for (int i = shown; i < int(parts.fracDigits.size()); ++i)
        if (parts.fracDigits[i] != '0') shown = i + 1;

    QString out;
    int placeholder = 0, fraction = 0, next = 0; // next: index of the next integer digit to write
    const auto writeDigit = [&](int k) {
        if (s.grouping && k > 0 && (length - k) % 3 == 0) out += symbols.group;
        out += intDigits[k];
    };
    for (const Item& item : s.items) {
        switch (item.kind) {
        case Kind::Literal: out += item.text; break;
        case Kind::Point: out += symbols.point; break;
        case Kind::Digit:
            if (item.fraction) {
                if (fraction < shown) out += QChar(parts.fracDigits[fraction]);
                ++fraction;
            } else {
                // Placeholders fill from the right; the leftmost takes any surplus digits.
                const int fromRight = s.intPlaces - 1 - placeholder++;
                const int upTo = length - fromRight;
                for (; next < upTo; ++next) writeDigit(next);
            }
            break;
        case Kind::Exponent: {
            out += item.upperE ? u'E' : u'e';
            if (parts.exponent < 0) out += u'-';
            else if (item.plus) out += u'+';
            const int magnitude = std::abs(parts.exponent);
            if (magnitude != 0 || item.expMin > 0)
                out += QString::number(magnitude).rightJustified(item.expMin, u'0');
            break;
        }
        case Kind::Comma: break;
        }
    }
    return out;
}

} // namespace

QString formatPattern(double x, const QString& pattern, const Symbols& symbols)
{
    const std::vector<QString> sections = splitSections(pattern);
    const QString* chosen = &sections[0];
    bool sign = true;
    if (x < 0 && sections.size() >= 2 && !sections[1].isEmpty()) {
        chosen = &sections[1];
        sign = false;
    } else if (x == 0 && sections.size() >= 3 && !sections[2].isEmpty()) {
        chosen = &sections[2];
    }
    const Section section = parseSection(*chosen);
    const Parts parts = splitDigits(section, toDecimal(x));
    const QString text = render(section, parts, symbols);
    // A value that rounds to zero carries no sign.
    return sign && x < 0 && !parts.isZero ? u'-' + text : text;
}

} // namespace rt::detail
