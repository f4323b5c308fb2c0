#pragma once
// What the periodic table writes: the property panel of an element, the full text of an
// element, the lists of one property for every element, and the class colour of each element.
// The table's numbers are written with the locale's decimal sign ("55,847" under de_DE).
#include "tools/chemistry/ElementTable.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace chem {

// One element's properties as texts; a window keeps its own copy of the whole table.
using PropRow = std::array<QString, kPropColumns>;
using PropTable = std::vector<PropRow>;
PropTable loadElemProps();

// Button colours (&HBBGGRR): non-metal, metalloid, metal, and the button under the pointer.
inline constexpr uint32_t kNonMetalColour = 0xC0C000;
inline constexpr uint32_t kMetalloidColour = 0xC000;
inline constexpr uint32_t kMetalColour = 0x80FF;
inline constexpr uint32_t kHighlightColour = 0xFFFF;
uint32_t classColour(int atomicNumber);

// "(Natrium)" for the elements whose symbol comes from another name; empty for the rest.
QString latinName(int atomicNumber);

// The panel labels by control name, in the order the panel fills them.
std::vector<std::pair<QString, QString>> panelTexts(const PropRow& row, int atomicNumber);
// The captions the panel shows before an element is chosen; lblHF and lblHV are not among them
// (a reset leaves them showing the last element).
const std::vector<std::pair<QString, QString>>& designCaptions();

// Every stored property of one element; altName is the Latin name shown, or empty.
QString fullText(const PropRow& row, const QString& altName);

// A list of one property for every element, opened by a click on the property's label.
struct PropertyList {
    QString label;   // control name of the label
    int column;      // -1: the names alone
    QString title;
    QString suffix;  // written after each value
};
const std::vector<PropertyList>& propertyLists();
QString listText(const PropTable& table, const PropertyList& list);

} // namespace chem
