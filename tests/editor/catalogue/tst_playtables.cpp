/*
 * Compares the player's event and action tables with the catalogue in both directions. One
 * template asks the catalogue for the spec of each row and searches the row there, then searches
 * the table for each record the catalogue returned. The action test also compares argument types
 * and the animatable flag of matching pairs.
 */
#include "testmain.h"

#include "catalogue/cintrospection.h"
#include "runtime/cscripttables.h"

// The player's tables of events and actions hold exactly what the catalogue
// offers authors, row for row.
class TestPlayTables : public QObject
{
    Q_OBJECT

private slots:
    void eventsMatchCatalogue();
    void actionsMatchCatalogue();
};

namespace {

CScriptObjectSpec specOf(CEnums::ObjectType type, int subType, CEnums::SubObject subObject)
{
    CScriptObjectSpec spec;
    spec.setType(type);
    spec.setSubType(subType);
    spec.setSubObject(subObject);
    return spec;
}

// Every row is offered by the catalogue for its own spec, and everything
// the catalogue offers for the rows' specs has its row.
template<typename Row, typename Find, typename Check>
void matchBothWays(const Row *rows, int count, QVector<CScriptMethod> (*offers)(const CScriptObjectSpec &), Find find,
                   Check check)
{
    int offered = 0;
    QSet<QString> specsSeen;
    for (int i = 0; i < count; ++i) {
        const Row &row = rows[i];
        const QVector<CScriptMethod> list = offers(specOf(row.type, row.subType, row.subObject));
        bool found = false;
        for (const CScriptMethod &method : list) {
            // The sub-object is compared as well, because one list can hold the same name from two
            // groups.
            if (method.name() == QLatin1String(row.name) && method.spec().subObject() == row.subObject) {
                found = true;
                check(row, method);
            }
        }
        QVERIFY2(found, row.name);
        // Many rows can share a spec, and its list needs to be searched in the table only once.
        const QString key = QStringLiteral("%1 %2 %3").arg(int(row.type)).arg(row.subType).arg(int(row.subObject));
        if (specsSeen.contains(key))
            continue;
        specsSeen.insert(key);
        for (const CScriptMethod &method : list) {
            const CScriptObjectSpec spec = method.spec();
            // A record valid for all kinds has a negative subtype, so the lookup uses the kind of
            // the current row.
            const int subType = spec.subType() >= 0 ? spec.subType() : row.subType;
            QVERIFY2(find(method.name(), spec.type() == CEnums::BlockOrGroup ? CEnums::Block : spec.type(), subType,
                          spec.subObject()),
                     qPrintable(method.name()));
            ++offered;
        }
    }
    // A table that repeats a row raises count but not offered, so surplus rows can show up here.
    QVERIFY(offered >= count);
}

} // namespace

void TestPlayTables::eventsMatchCatalogue()
{
    matchBothWays(CEventTable::rows(), CEventTable::count(), &CIntrospection::getEventsInfo, &CEventTable::find,
                  [](const CEventRow &, const CScriptMethod &) {});
}

void TestPlayTables::actionsMatchCatalogue()
{
    matchBothWays(CActionTable::rows(), CActionTable::count(), &CIntrospection::getActionsInfo, &CActionTable::find,
                  [](const CActionRow &row, const CScriptMethod &method) {
                      // A failed comparison leaves only this lambda: the test is marked as failed,
                      // but the loop goes on to the next row.
                      QCOMPARE(CActionTable::argumentTypes(row), method.argumentTypes());
                      QCOMPARE(row.animatable, method.isAnimatable());
                  });
}

QUILLON_TEST_MAIN(TestPlayTables)
#include "tst_playtables.moc"
