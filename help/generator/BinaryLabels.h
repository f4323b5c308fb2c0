#pragma once
// The labels of the binary contents (#TOCIDX) and binary keyword index ($WWKeywordLinks/BTree) a
// viewer shows in its Contents and Index tabs. chmcmd copies each label from toc.hhc / index.hhk
// as written, character references and all ("Heat &amp; Calorimetry"), since it decodes none;
// and it links every listing block of the keyword index to itself, so a viewer that reads blocks
// until one says it is the last reads on into the index blocks. These repair both.
#include <QByteArray>

namespace binarylabels {

// The keyword index with its names decoded and its listing blocks linked in turn, the last to -1.
QByteArray repairKeywordTree(const QByteArray& tree);

// Points every contents entry whose label holds a reference at a decoded copy appended to
// #STRINGS: an entry that opens a page holds its label in its topic (#TOPICS), a book without a
// page in the entry itself. Returns whether anything changed.
bool repairContentsLabels(QByteArray& contents, QByteArray& topics, QByteArray& strings);

} // namespace binarylabels
