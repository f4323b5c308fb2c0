// Completes the full-text search index of a help file compiled by chmcmd, in place:
//
//   tq_helpsearch <file.chm>
//
// See FullTextIndex.h for what chmcmd's index lacks, ChmArchive.h for how the file is changed.
#include "ChmArchive.h"
#include "FullTextIndex.h"

#include <QFile>
#include <QSaveFile>
#include <chm_lib.h>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

QByteArray readSearchIndex(const QByteArray& path)
{
    const std::unique_ptr<chmFile, void (*)(chmFile*)> chm(chm_open(path.constData()), chm_close);
    chmUnitInfo unit;
    if (!chm || chm_resolve_object(chm.get(), "/$FIftiMain", &unit) != CHM_RESOLVE_SUCCESS)
        throw std::runtime_error("no full-text index in " + path.toStdString());
    QByteArray data(qsizetype(unit.length), '\0');
    if (chm_retrieve_object(chm.get(), &unit, reinterpret_cast<unsigned char*>(data.data()), 0, LONGINT64(unit.length))
        != LONGINT64(unit.length))
        throw std::runtime_error("cannot read the full-text index of " + path.toStdString());
    return data;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tq_helpsearch <file.chm>\n");
        return 2;
    }
    const QByteArray path = argv[1];
    try {
        fulltext::Index index = fulltext::read(readSearchIndex(path));
        fulltext::completeIndex(index);
        QFile in(QString::fromLocal8Bit(path));
        if (!in.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
        QByteArray chm = in.readAll();
        in.close();
        chmarchive::replaceFile(chm, "/$FIftiMain", fulltext::write(index));
        QSaveFile out(QString::fromLocal8Bit(path));
        if (!out.open(QIODevice::WriteOnly) || out.write(chm) != chm.size() || !out.commit())
            throw std::runtime_error("cannot write " + path.toStdString());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tq_helpsearch: %s\n", e.what());
        return 1;
    }
    return 0;
}
