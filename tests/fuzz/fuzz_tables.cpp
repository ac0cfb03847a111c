// The readers of imported tables: any bytes as CSV, XML or HTML. The first
// byte chooses the reader (and, for CSV, the delimiter and qualifier; for
// XML, whether only a head of the text is read). An XML field handed to a
// sink must lie in live memory and its name stand in the name list.

#include "fuzzsupport.h"

#include "tables/ctableparsers.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    fuzz::writeSeedsWhenAsked([](const QString &folder) {
        // The table fixtures of the tests, each behind the byte that
        // chooses its reader.
        const QDir fixtures(QStringLiteral(QUILLON_TEST_DATA "/database"));
        for (const QString &name : fixtures.entryList(QDir::Files)) {
            QFile file(fixtures.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            char reader = 0;
            if (name.endsWith(QLatin1String(".xml")))
                reader = 1;
            else if (name.endsWith(QLatin1String(".html")))
                reader = 2;
            fuzz::writeSeed(folder, name, QByteArray(1, reader) + bytes);
        }
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t choice = data[0];
    const QByteArray utf8 = CTableParsers::toUtf8(QByteArray(reinterpret_cast<const char *>(data) + 1, int(size) - 1));
    // CSV and HTML records are copies; the sanitizers watch the reading.
    auto checkRecord = [](const CTableParsers::Record &) { return true; };
    // The bound on one element's attributes reads every byte once.
    const int attributes = CTableParsers::mostAttributes(utf8);
    if (attributes < 0 || attributes > utf8.size())
        std::abort();
    switch (choice % 3) {
    case 0: {
        static const char delimiters[] = {',', ';', '\t', '|'};
        static const char qualifiers[] = {'"', '\''};
        CTableParsers::readCsv(utf8, delimiters[(choice / 3) % 4], qualifiers[(choice / 12) % 2], checkRecord);
        break;
    }
    case 1: {
        const int head = (choice / 3) % 2 ? utf8.size() / 2 : -1;
        QString error;
        const QStringList tags = CTableParsers::xmlTags(utf8, &error, head);
        if (!error.isEmpty() && !tags.isEmpty())
            std::abort();
        QStringList names;
        for (const QString &tag : tags.mid(0, 3)) {
            if (tag.isEmpty())
                std::abort();
            CTableParsers::readXml(utf8, tag, names, [&names](const CTableParsers::XmlRecord &fields) {
                for (const CTableParsers::XmlField &field : fields) {
                    if (field.name < 0 || field.name >= names.size() || field.size < 0
                        || (field.size > 0 && !field.data))
                        std::abort();
                    // Touch every byte, so that a field outside live memory shows.
                    volatile char sum = 0;
                    for (int i = 0; i < field.size; ++i)
                        sum = char(sum + field.data[i]);
                }
                return true;
            }, head);
        }
        break;
    }
    default:
        CTableParsers::readHtml(utf8, checkRecord);
        break;
    }
    return 0;
}
