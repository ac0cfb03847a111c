// The model reader: any bytes, checked, read into the project, written again.
// The reader takes whatever the check passes, and refuses what it refuses
// but for files nested too deep, which it reads as deep as a tree may go;
// what the writer writes must pass the check and read back the same.

#include "fuzzsupport.h"

#include "model/cmagazine.h"
#include "io/cproject.h"
#include "io/cxmldata.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startQt();
    fuzz::writeSeedsWhenAsked([](const QString &folder) {
        fuzz::buildRichProject();
        fuzz::writeSeed(folder, QStringLiteral("rich.xml"), CProject::instance()->generateXmlContent());
        CProject::instance()->reset();
        fuzz::writeSeed(folder, QStringLiteral("empty.xml"), CProject::instance()->generateXmlContent());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    CProject *project = CProject::instance();
    project->reset();
    const CXmlData::Error check = CXmlData::checkModel(input);
    const bool read = CXmlData::readProject(input, project->magazine());
    if (read != (check == CXmlData::NoError) && !(read && check == CXmlData::TooDeep))
        std::abort();
    if (!read) {
        if (project->magazine()->childrenCount() != 0)
            std::abort();
        return 0;
    }
    const QByteArray written = project->generateXmlContent();
    if (CXmlData::checkModel(written) != CXmlData::NoError)
        std::abort();
    project->reset();
    if (!CXmlData::readProject(written, project->magazine()) || project->generateXmlContent() != written)
        std::abort();
    project->reset();
    return 0;
}
