/*
 * Tests the delegates that hold a block's settings as numbered properties, readable and writable
 * as text, and also as ordinary Qt properties with typed members. createBlockDelegate() turns a
 * kind number into the matching delegate, and the tests pin down kind numbers, property numbers,
 * names, types and defaults. A value written through one interface must be readable through the
 * other, and both must raise the same signals. Two tests go through the tables in general, while
 * the rest set single members and compare the results.
 */
#include "testmain.h"

#include "model/cblockdelegates.h"

#include <QMetaProperty>
#include <QSignalSpy>

#include <memory>

class TestDelegates : public QObject
{
    Q_OBJECT

private slots:
    // Describes each table by class, length and its first and last name, which shows rows added or
    // lost and a change at either end. Positions in between are pinned by numbering().
    void kindTables_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("0 text") << 0 << "CArticleDelegate" << 10 << "plainText" << "radius";
        QTest::newRow("1 gallery") << 1 << "CGalleryDelegate" << 22 << "orientation" << "itemIndex";
        QTest::newRow("2 audio") << 2 << "CAudioDelegate" << 8 << "audioFile" << "styleColor";
        QTest::newRow("3 web") << 3 << "CWebDelegate" << 8 << "webUrl" << "error";
        QTest::newRow("4 online video") << 4 << "CYouTubeDelegate" << 4 << "webVideoUrl" << "hd";
        QTest::newRow("5 online map") << 5 << "CGoogleMapsDelegate" << 2 << "mapUrl" << "smartScale";
        QTest::newRow("6 video") << 6 << "CVideoDelegate" << 5 << "videoFile" << "fillMode";
        QTest::newRow("7 animation") << 7 << "CAnimationDelegate" << 6 << "imagesList" << "frameRate";
        QTest::newRow("8 camera") << 8 << "CCameraDelegate" << 2 << "fillMode" << "deviceId";
        QTest::newRow("9 pdf") << 9 << "CPdfDelegate" << 4 << "imagesList" << "fillMode";
        QTest::newRow("10 interactive image")
            << 10 << "CInteractiveImageDelegate" << 15 << "backgroundImage" << "currentIndex";
        QTest::newRow("11 3d model") << 11 << "CModel3DDelegate" << 26 << "modelFilename" << "zAllowMove";
        QTest::newRow("12 chart") << 12 << "CChartDelegate" << 4 << "chartType" << "labelSize";
        QTest::newRow("13 table") << 13 << "CTableDelegate" << 30 << "downloadUrl" << "currentIndex";
        QTest::newRow("14 controls") << 14 << "CControlsDelegate" << 11 << "value" << "label";
        QTest::newRow("15 calendar") << 15 << "CCalendarDelegate" << 12 << "showSelectMonth" << "gridVisible";
        // Kinds 17 and 18 are known to the factory but have no properties, so they get the empty
        // delegate without a warning.
        QTest::newRow("17 qml add-on") << 17 << "CEmptyDelegate" << 0 << "" << "";
        QTest::newRow("18 no block") << 18 << "CEmptyDelegate" << 0 << "" << "";
        // 16 lies between known kinds but is itself unknown. Like the negative and the far too
        // large number below, it gives an empty delegate and a warning.
        QTest::newRow("16 unused") << 16 << "CEmptyDelegate" << 0 << "" << "";
        QTest::newRow("negative") << -1 << "CEmptyDelegate" << 0 << "" << "";
        QTest::newRow("far out") << 1000 << "CEmptyDelegate" << 0 << "" << "";
    }

    // The factory gives every kind its own table, and never null.
    void kindTables()
    {
        QFETCH(int, kind);
        QFETCH(QString, className);
        QFETCH(int, count);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Demands the warning for unknown kinds; 17 and 18 share the empty class but are exempt.
        // It has to be set up before the factory is called.
        if (className == QLatin1String("CEmptyDelegate") && kind != 17 && kind != 18)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown widget kind")));
        // Owns the delegate through the parent link, so it is deleted even when a failed check
        // leaves the function early.
        QObject owner;
        CGeneratedClass *delegate = createBlockDelegate(kind, &owner);
        QVERIFY(delegate);
        QCOMPARE(delegate->parent(), &owner);
        // The meta-object names the class actually created, although the factory returns a base
        // class pointer.
        QCOMPARE(QString::fromLatin1(delegate->metaObject()->className()), className);
        QCOMPARE(delegate->propertiesCount(), count);
        QCOMPARE(delegate->propertyName(0), first);
        // For an empty table this asks for number -1, which must give an empty name just as a
        // number past the end does.
        QCOMPARE(delegate->propertyName(count - 1), last);
        // Numbers run from 0 to count - 1, so count is the first one outside: its name is empty
        // and its type -1.
        QCOMPARE(delegate->propertyName(count), QString());
        QCOMPARE(delegate->propertyType(count), -1);
    }

    // Every row is a notified Qt property of the same name and type, and its
    // default text is a value of that type, so a fresh delegate is unmodified.
    void rowsAreSound()
    {
        // Kinds 0 to 15 are the ones with a table of their own; the empty delegates have no rows
        // to check.
        for (int kind = 0; kind <= 15; ++kind) {
            // Created without a parent, so the unique_ptr is the only owner.
            std::unique_ptr<CGeneratedClass> delegate(createBlockDelegate(kind, nullptr));
            const QMetaObject *meta = delegate->metaObject();
            for (int i = 0; i < delegate->propertiesCount(); ++i) {
                // Names the kind and row in the failure message, since the loops would otherwise
                // not show which property failed.
                const QString where = QStringLiteral("kind %1 property %2 %3")
                                          .arg(kind)
                                          .arg(i)
                                          .arg(delegate->propertyName(i));
                // The temporary byte array lives until the end of the statement, so the pointer
                // stays valid during the lookup.
                const int qtIndex = meta->indexOfProperty(delegate->propertyName(i).toLatin1().constData());
                QVERIFY2(qtIndex >= 0, qPrintable(where));
                const QMetaProperty property = meta->property(qtIndex);
                QVERIFY2(property.hasNotifySignal() && property.isWritable(), qPrintable(where));
                // The table and the Q_PROPERTY state the type separately, and text is parsed by
                // the table's type, so the two must agree.
                QCOMPARE(property.userType(), delegate->propertyType(i));
                QVariant parsed;
                QVERIFY2(CGeneratedClass::valueFromText(delegate->propertyType(i), delegate->propertyDefault(i),
                                                        &parsed),
                         qPrintable(where));
                // Compares text with text, so a default must be spelled exactly as the value is
                // written out. A default that parses to the right value but is written differently
                // would fail here.
                QCOMPARE(delegate->getProperty(i), delegate->propertyDefault(i));
                // Enum properties are stored as plain int, and the enum's name is kept beside
                // them.
                if (delegate->propertyEnumType(i))
                    QCOMPARE(delegate->propertyType(i), int(QMetaType::Int));
            }
            QVERIFY(!delegate->isModified());
        }
    }

    // Numbers that do not follow the catalogue order, and names whose
    // spelling other parts of the program rely on.
    void numbering_data()
    {
        // Each row pins one property number to its name. enumName is the full enum type, or empty
        // for a property that is not an enum.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("enumName");
        QTest::newRow("text placement") << 0 << 3 << "picturePlacement" << "Qt::Alignment";
        QTest::newRow("text format") << 0 << 6 << "textFormat" << "Qt::TextFormat";
        QTest::newRow("gallery fill") << 1 << 2 << "fillMode" << "CEnums::FillMode";
        // The spelling is part of the interface, as it is for csvQualifer below: propertyIndex()
        // is asked for exactly this text.
        QTest::newRow("web script result") << 3 << 2 << "javaScripResult" << "";
        QTest::newRow("web popups") << 3 << 3 << "popupBehavior" << "CEnums::WebPopupBehavior";
        QTest::newRow("image pixel width") << 10 << 8 << "backgroundWidth" << "";
        QTest::newRow("image zoom") << 10 << 12 << "enableZoom" << "";
        QTest::newRow("image label") << 10 << 13 << "currentLabel" << "";
        QTest::newRow("chart type") << 12 << 0 << "chartType" << "CChartModel::ChartType";
        // tableDelegateMembers() reads numbers 1, 2, 3, 7 and 8 of this table directly, so
        // renumbering affects both tests.
        QTest::newRow("table download") << 13 << 0 << "downloadUrl" << "";
        QTest::newRow("table at start") << 13 << 1 << "downloadOnStartup" << "";
        QTest::newRow("table source") << 13 << 2 << "databaseDescription" << "";
        QTest::newRow("table database") << 13 << 3 << "database" << "";
        QTest::newRow("table delimiter") << 13 << 7 << "csvDelimiter" << "";
        QTest::newRow("table qualifier") << 13 << 8 << "csvQualifer" << "";
        QTest::newRow("table layout") << 13 << 9 << "tableLayoutType" << "CEnums::LayoutStyle";
        QTest::newRow("table grid rows") << 13 << 20 << "gridRows" << "";
        QTest::newRow("table cache") << 13 << 28 << "cachedPages" << "";
        QTest::newRow("controls type") << 14 << 1 << "controlType" << "CEnums::ControlType";
    }

    // Looks the property up in both directions, number to name and name to number, so a name used
    // twice in a table would show up if the lookup found the other row.
    void numbering()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, enumName);
        std::unique_ptr<CGeneratedClass> delegate(createBlockDelegate(kind, nullptr));
        QCOMPARE(delegate->propertyName(index), name);
        QCOMPARE(delegate->propertyIndex(name), index);
        QCOMPARE(delegate->propertyEnumName(index), enumName);
        // The enum flag must be set exactly when there is an enum name.
        QCOMPARE(delegate->propertyEnumType(index), !enumName.isEmpty());
    }

    // Writes by member and reads by number, then the other way round, for a text, an enum and a
    // format property.
    void articleMembers()
    {
        CArticleDelegate article;
        article.setPictureFile(QStringLiteral("abc.png"));
        article.setPlainText(QStringLiteral("Hello"));
        article.setPicturePlacement(Qt::AlignRight);
        QCOMPARE(article.getProperty(2), QStringLiteral("abc.png"));
        QCOMPARE(article.plainText(), QStringLiteral("Hello"));
        // Qt::AlignRight has the value 2, and an enum's text form is its number, not its name.
        QCOMPARE(article.getProperty(3), QStringLiteral("2"));
        QCOMPARE(article.textFormat(), 0);
        // Number 6 is textFormat. The text "1" is parsed to the int 1, which the typed getter then
        // returns.
        QVERIFY(article.setProperty(6, QStringLiteral("1")));
        QCOMPARE(article.textFormat(), 1);
        article.setRichText(QStringLiteral("<b>Hi</b>"));
        QCOMPARE(article.richText(), QStringLiteral("<b>Hi</b>"));
    }

    // Each setter used here must write property 0 of its class, the one listed as first in
    // kindTables_data(). The camera differs: its deviceId is number 1 and is written by number and
    // read by member.
    void importSetters()
    {
        CAudioDelegate audio;
        audio.setAudioFile(QStringLiteral("a.mp3"));
        QCOMPARE(audio.getProperty(0), QStringLiteral("a.mp3"));
        CWebDelegate web;
        web.setWebUrl(QStringLiteral("https://example.org"));
        QCOMPARE(web.getProperty(0), QStringLiteral("https://example.org"));
        CYouTubeDelegate onlineVideo;
        onlineVideo.setWebVideoUrl(QStringLiteral("https://example.org/v"));
        QCOMPARE(onlineVideo.getProperty(0), QStringLiteral("https://example.org/v"));
        CGoogleMapsDelegate map;
        map.setMapUrl(QStringLiteral("https://example.org/m"));
        QCOMPARE(map.getProperty(0), QStringLiteral("https://example.org/m"));
        CVideoDelegate video;
        video.setVideoFile(QStringLiteral("v.mp4"));
        QCOMPARE(video.getProperty(0), QStringLiteral("v.mp4"));
        CAnimationDelegate animation;
        // Several image names travel as one text with a line break between them.
        animation.setImagesList(QStringLiteral("1.png\n2.png"));
        QCOMPARE(animation.getProperty(0), QStringLiteral("1.png\n2.png"));
        CModel3DDelegate model;
        model.setModelFilename(QStringLiteral("m.obj"));
        QCOMPARE(model.getProperty(0), QStringLiteral("m.obj"));
        CCameraDelegate camera;
        QVERIFY(camera.setProperty(1, QStringLiteral("/dev/video0")));
        QCOMPARE(camera.deviceId(), QStringLiteral("/dev/video0"));
    }

    // Pairs the stored text with the list of names that imagesList() must make of it.
    void pdfImagesList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one") << "p1.png" << QStringList{"p1.png"};
        QTest::newRow("several") << "p1.png\np2.png\np3.png" << QStringList{"p1.png", "p2.png", "p3.png"};
        // Blank lines at the start, in the middle and at the end give no names, so five lines
        // yield two entries.
        QTest::newRow("blank lines") << "\np1.png\n\np2.png\n" << QStringList{"p1.png", "p2.png"};
    }

    // The list is stored as one text and split only when imagesList() is called, so the other ways
    // of reading must return the text unchanged.
    void pdfImagesList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        CPdfDelegate pdf;
        // The spies are attached before the first write. One follows the property's own signal,
        // the other the general signal of the base class.
        QSignalSpy own(&pdf, SIGNAL(imagesListChanged(QString)));
        QSignalSpy generic(&pdf, &CGeneratedClass::propertyChanged);
        pdf.setImagesList(text);
        QCOMPARE(pdf.imagesList(), names);
        // For the "blank lines" case this still contains the blank lines: only the list form drops
        // them.
        QCOMPARE(pdf.getProperty(0), text);
        QCOMPARE(pdf.property("imagesList").toString(), text);
        // A new delegate already holds an empty text, so setting an empty one changes nothing and
        // sends no signal.
        QCOMPARE(own.count(), text.isEmpty() ? 0 : 1);
        // A change must raise both signals once, never one without the other.
        QCOMPARE(generic.count(), own.count());
        // Through the numbered interface as well.
        QVERIFY(pdf.setProperty(0, QStringLiteral("x.png")));
        QCOMPARE(own.last().at(0).toString(), QStringLiteral("x.png"));
        // Number 3 is fillMode, the last of the four properties, which is parsed to an int.
        QVERIFY(pdf.setProperty(3, QStringLiteral("2")));
        QCOMPARE(pdf.fillMode(), 2);
        // reset() puts the default back, which for this property means no images.
        pdf.reset();
        QVERIFY(pdf.imagesList().isEmpty());
    }

    // Sets the table's import settings by member, then checks them through signals, getters, Qt
    // properties and numbers.
    void tableDelegateMembers()
    {
        CTableDelegate table;
        // The spies must exist before the setters run, since a spy records only what is sent after
        // its creation.
        QSignalSpy database(&table, SIGNAL(databaseChanged(QString)));
        QSignalSpy tag(&table, SIGNAL(xmlTagNameChanged(QString)));
        QSignalSpy delimiter(&table, SIGNAL(csvDelimiterChanged(QString)));
        QSignalSpy qualifier(&table, SIGNAL(csvQualiferChanged(QString)));

        table.setDatabase(QStringLiteral("0123abcd.sqlite"));
        table.setXmlTagName(QStringLiteral("record"));
        table.setCsvDelimiter(QStringLiteral(";"));
        table.setCsvQualifer(QStringLiteral("\""));
        table.setDownloadUrl(QStringLiteral("https://example.org/data.csv"));
        table.setDownloadOnStartup(true);
        table.setDatabaseDescription(QStringLiteral("data.csv"));
        table.setImages(QStringLiteral("a.png\nb.png"));

        // The signal must come once and carry the new value, which is read as the first argument
        // of the first record.
        QCOMPARE(database.count(), 1);
        QCOMPARE(database.at(0).at(0).toString(), QStringLiteral("0123abcd.sqlite"));
        QCOMPARE(tag.at(0).at(0).toString(), QStringLiteral("record"));
        QCOMPARE(delimiter.at(0).at(0).toString(), QStringLiteral(";"));
        QCOMPARE(qualifier.at(0).at(0).toString(), QStringLiteral("\""));
        QCOMPARE(table.property("database").toString(), QStringLiteral("0123abcd.sqlite"));
        QCOMPARE(table.xmlTagName(), QStringLiteral("record"));
        QCOMPARE(table.csvDelimiter(), QStringLiteral(";"));
        QCOMPARE(table.csvQualifer(), QStringLiteral("\""));
        QCOMPARE(table.downloadUrl(), QStringLiteral("https://example.org/data.csv"));
        // The bool set above reads as the word "true" through the numbered interface.
        QCOMPARE(table.getProperty(1), QStringLiteral("true"));
        QCOMPARE(table.getProperty(2), QStringLiteral("data.csv"));
        QCOMPARE(table.getProperty(3), QStringLiteral("0123abcd.sqlite"));
        QCOMPARE(table.getProperty(7), QStringLiteral(";"));
        QCOMPARE(table.getProperty(8), QStringLiteral("\""));

        // The import wizard treats empty settings as "not chosen yet".
        CTableDelegate fresh;
        // A default delimiter such as a comma would look like a choice already made, so these
        // defaults must stay empty.
        QVERIFY(fresh.xmlTagName().isEmpty());
        QVERIFY(fresh.csvDelimiter().isEmpty());
        QVERIFY(fresh.csvQualifer().isEmpty());

        // Writing through the numbered interface notifies the same signals.
        QVERIFY(table.setProperty(7, QStringLiteral("\t")));
        // The first signal came from setCsvDelimiter() above, the second from this write by
        // number.
        QCOMPARE(delimiter.count(), 2);
        QCOMPARE(delimiter.last().at(0).toString(), QStringLiteral("\t"));
    }

    // A gallery keeps its label font as a separate object with a small property table of its own.
    // The test reaches it by name and checks that resetting the gallery covers it.
    void galleryFont()
    {
        // The test object is the parent, so the gallery is still cleaned up if a check fails
        // before the delete at the end.
        auto *gallery = qobject_cast<CGalleryDelegate *>(createBlockDelegate(1, this));
        QVERIFY(gallery);
        auto *font = qobject_cast<CGeneratedClass *>(gallery->getPluggedObject(QStringLiteral("font")));
        QVERIFY(font);
        // The name lookup and the typed getter must give the same object, not two copies.
        QCOMPARE(font, gallery->labelFont());
        QCOMPARE(font->parent(), gallery);
        QCOMPARE(gallery->pluggedObjectNames(), QStringList{QStringLiteral("font")});
        // The order sets the property numbers: size is 1, bold is 2 and color is 4 in the checks
        // that follow.
        const QStringList names{"family", "size", "bold", "italic", "color"};
        QCOMPARE(font->propertiesCount(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(font->propertyName(i), names.at(i));
        QCOMPARE(font->propertyType(1), int(QMetaType::Int));
        QCOMPARE(font->propertyType(2), int(QMetaType::Bool));

        // Changes the font and one of the gallery's own properties, so that reset() has something
        // to undo in both.
        QVERIFY(font->setProperty(1, QStringLiteral("30")));
        QVERIFY(font->setProperty(4, QStringLiteral("#ff0000")));
        gallery->setShowLabels(false);
        gallery->reset();
        // Only the gallery was reset, so it must have passed the reset on to its font.
        QCOMPARE(font->getProperty(1), font->propertyDefault(1));
        QCOMPARE(font->getProperty(4), font->propertyDefault(4));
        QVERIFY(gallery->showLabels());
        // Also deletes the font, which is a child of the gallery, and takes the gallery out of the
        // test object's children so it is not deleted twice.
        delete gallery;
    }
};

// The .moc include has to follow the class, because it holds the meta-object code for it.
QUILLON_TEST_GUILESS_MAIN(TestDelegates)
#include "tst_delegates.moc"
