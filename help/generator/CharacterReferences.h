#pragma once
// Character references as HTML reads them, in page text and in attribute values: "&#8722;",
// "&#x2212;" and the named references of HTML 4 (with "&apos;"), so "&minus;" reads as the minus sign.
#include <QString>

namespace references {

// The text with every reference replaced by its character. An "&" that starts no reference stays
// as written ("LCM & GCF"); a reference by a name HTML does not define throws std::runtime_error,
// so the build stops rather than let a page's words or a label read the name.
QString decode(const QString& text);

} // namespace references
