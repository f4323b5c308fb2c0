// Repairs, in place, what chmcmd writes wrong into a compiled help file:
//
//   tq_helpfix <file.chm>
//
// the full-text index, written anew from the words the pages show (FullTextIndex.h, PageWords.h),
// and the labels and links of the binary contents and keyword index (BinaryLabels.h). The repaired
// parts are stored anew (ChmArchive.h).
#include "BinaryLabels.h"
#include "ByteFields.h"
#include "ChmArchive.h"
#include "FullTextIndex.h"
#include "PageWords.h"

#include <QFile>
#include <QSaveFile>
#include <chm_lib.h>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using bytefields::u32;

// The parts and pages of a compiled help file, read with chmlib.
class Reader {
public:
    explicit Reader(const QByteArray& path) : m_path(path), m_chm(chm_open(path.constData()), chm_close)
    {
        if (!m_chm) throw std::runtime_error("cannot open " + path.toStdString());
    }
    QByteArray read(const QByteArray& name) const
    {
        chmUnitInfo unit;
        if (chm_resolve_object(m_chm.get(), name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
            throw std::runtime_error(m_path.toStdString() + " holds no " + name.toStdString());
        QByteArray data(qsizetype(unit.length), '\0');
        if (chm_retrieve_object(m_chm.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(unit.length))
            != LONGINT64(unit.length))
            throw std::runtime_error("cannot read " + name.toStdString() + " of " + m_path.toStdString());
        return data;
    }

private:
    QByteArray m_path;
    std::unique_ptr<chmFile, void (*)(chmFile*)> m_chm;
};

// The words of every page, under the page's first topic (#TOPICS: 16 bytes a topic, its #URLTBL
// entry at 8; #URLTBL: its #URLSTR entry at 8; #URLSTR: the page's name at 8). The compiler lists
// a page first under its own title, then again for each contents and index entry that opens it,
// titled by that entry: a search lists the page once, by its title.
std::vector<fulltext::PageWords> topicWords(const Reader& chm, const QByteArray& topics)
{
    const QByteArray urlTable = chm.read("/#URLTBL");
    const QByteArray urlStrings = chm.read("/#URLSTR");
    std::vector<fulltext::PageWords> pages;
    std::set<QByteArray> indexed;
    for (uint32_t topic = 0; topic < uint32_t(topics.size() / 16); ++topic) {
        const qsizetype name = qsizetype(u32(urlTable, u32(topics, topic * 16 + 8) + 8)) + 8;
        const qsizetype end = urlStrings.indexOf('\0', name);
        if (name >= urlStrings.size() || end < 0) throw std::runtime_error("topic without a page name");
        const QByteArray page = urlStrings.mid(name, end - name);
        if ((!page.endsWith(".html") && !page.endsWith(".htm")) || !indexed.insert(page).second) continue;
        pages.push_back(pagewords::pageWords(topic, chm.read('/' + page)));
    }
    return pages;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tq_helpfix <file.chm>\n");
        return 2;
    }
    const QByteArray path = argv[1];
    try {
        std::map<QByteArray, QByteArray> parts;
        fulltext::Index index;
        {
            const Reader chm(path);
            for (const char* name : {"/$FIftiMain", "/$WWKeywordLinks/BTree", "/#TOCIDX", "/#TOPICS", "/#STRINGS"})
                parts[name] = chm.read(name);
            index = fulltext::read(parts["/$FIftiMain"]);
            index.entries = fulltext::entriesOf(topicWords(chm, parts["/#TOPICS"]));
        }
        parts["/$FIftiMain"] = fulltext::write(index);
        parts["/$WWKeywordLinks/BTree"] = binarylabels::repairKeywordTree(parts["/$WWKeywordLinks/BTree"]);
        binarylabels::repairContentsLabels(parts["/#TOCIDX"], parts["/#TOPICS"], parts["/#STRINGS"]);

        QFile in(QString::fromLocal8Bit(path));
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
        QByteArray chm = in.readAll();
        in.close();
        for (const auto& [name, content] : parts) chmarchive::replaceFile(chm, name, content);
        QSaveFile out(QString::fromLocal8Bit(path));
        if (!out.open(QIODevice::WriteOnly) || out.write(chm) != chm.size() || !out.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tq_helpfix: %s\n", e.what());
        return 1;
    }
    return 0;
}
