// Repairs, in place, what chmcmd writes wrong into a compiled help file:
//
//   tq_helpfix <file.chm>
//
// the full-text index (FullTextIndex.h) and the labels and links of the binary contents and
// keyword index (BinaryLabels.h). The repaired parts are stored anew (ChmArchive.h).
#include "BinaryLabels.h"
#include "ChmArchive.h"
#include "FullTextIndex.h"

#include <QFile>
#include <QSaveFile>
#include <chm_lib.h>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

std::map<QByteArray, QByteArray> readParts(const QByteArray& path, std::initializer_list<const char*> names)
{
    const std::unique_ptr<chmFile, void (*)(chmFile*)> chm(chm_open(path.constData()), chm_close);
    if (!chm) throw std::runtime_error("cannot open " + path.toStdString());
    std::map<QByteArray, QByteArray> parts;
    for (const char* name : names) {
        chmUnitInfo unit;
        if (chm_resolve_object(chm.get(), name, &unit) != CHM_RESOLVE_SUCCESS)
            throw std::runtime_error(path.toStdString() + " holds no " + name);
        QByteArray data(qsizetype(unit.length), '\0');
        if (chm_retrieve_object(chm.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(unit.length))
            != LONGINT64(unit.length))
            throw std::runtime_error(std::string("cannot read ") + name + " of " + path.toStdString());
        parts[name] = data;
    }
    return parts;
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
        auto parts = readParts(path, {"/$FIftiMain", "/$WWKeywordLinks/BTree", "/#TOCIDX", "/#TOPICS", "/#STRINGS"});
        fulltext::Index index = fulltext::read(parts["/$FIftiMain"]);
        fulltext::completeIndex(index);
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
