import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml"
import "Helpers.js" as H

// A table widget draws each item field by field, as its "settings" say:
// fields in their places, stacked by position, shown by the selected row,
// pictures only of plain names of the working folder; settings it cannot
// read draw by their defaults, without warnings.
Item {
    id: root
    width: 640
    height: 360

    PageView {
        id: view
        anchors.fill: parent
        sizing: "player"
    }

    TestCase {
        name: "TableFields"
        when: windowShown

        readonly property var columns: ["id", "field", "visible", "type", "x", "y", "width", "height", "position",
                                        "backgroundcolor", "fillmode", "font", "fontsize", "fontweight", "fontcolor",
                                        "bordercolor", "bordersize", "textwrap", "alignv", "alignh", "capitalization",
                                        "letterspacing", "underline", "italic", "rotationx", "rotationy", "rotationz",
                                        "rotationpoint", "radius", "padding"]

        function quoted(text) {
            return "'" + String(text).replace(/'/g, "''") + "'";
        }
        // A "settings" row: the given values by column name.
        function settingsRow(values) {
            var names = [];
            var texts = [];
            for (var key in values) {
                names.push(key);
                texts.push(quoted(values[key]));
            }
            return "INSERT INTO settings (" + names.join(", ") + ") VALUES (" + texts.join(", ") + ")";
        }
        // A database of rows records (name, badge, note, picture, cover) and
        // the settings rows given.
        function database(name, rows, settings, settingsColumns, names) {
            var statements = ["CREATE TABLE data (id INTEGER PRIMARY KEY, name TEXT, badge TEXT, note TEXT, picture TEXT, cover TEXT)",
                              "CREATE TABLE settings (" + (settingsColumns || columns).join(" TEXT, ") + " TEXT)", "BEGIN"];
            for (var i = 0; i < rows; ++i) {
                var picture = i === 0 ? "yellow.png" : (i === 1 ? fixture.workingFolder() + "/yellow.png" : "../yellow.png");
                statements.push("INSERT INTO data VALUES (" + (i + 1) + ", " + quoted(names ? names[i] : "Row " + (i + 1)) + ", '', '', "
                                + quoted(picture) + ", '')");
            }
            for (var j = 0; j < settings.length; ++j)
                statements.push(settingsRow(settings[j]));
            statements.push("COMMIT");
            verify(fixture.writeDatabase(name, statements));
        }

        // Items of 640 x 180: two rows show.
        function table(name) {
            fixture.newPage(false);
            var block = fixture.addBlock(13, 0, 0, 1, 1, { tableLayoutType: "1", itemMargins: "0", fixedItemSize: "true",
                                                          itemWidth: "100", itemHeight: "50", itemBackgroundColor: "#ffffff",
                                                          selectedItemBackgroundColor: "#ffffff" });
            fixture.set(block, "", "database", name);
            return block;
        }
        // The colour at per-cent coordinates of the item of row.
        function colourAt(row, x, y) {
            return fixture.pixel(fixture.grab(view), Math.round(x / 100 * 640), Math.round((row + y / 100) * 180));
        }

        readonly property var layout: [
            { id: 1, field: "cover", visible: "Always", type: "Text", x: 0, y: 0, width: 10, height: 10, position: 2, backgroundcolor: "#ff00ff" },
            { id: 2, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50, position: 1, backgroundcolor: "#ff0000", fontsize: 10 },
            { id: 3, field: "badge", visible: "Selected", type: "Text", x: 50, y: 0, width: 50, height: 50, position: 0, backgroundcolor: "#00ff00" },
            { id: 4, field: "note", visible: "Unselected", type: "Text", x: 50, y: 50, width: 50, height: 50, position: 0, backgroundcolor: "#0000ff" },
            { id: 5, field: "picture", visible: "Always", type: "Image", x: 0, y: 50, width: 50, height: 50, position: 0, fillmode: "Stretch" }
        ]

        function initTestCase() {
            verify(fixture.writePicture("yellow.png", "yellow"));
            fixture.takeWarnings();
        }

        // Fields stand in their places, the higher position above; the
        // picture of a plain name is drawn, not that of a path.
        function test_placesAndSelection() {
            database("fields.sqlite", 3, layout);
            var block = table("fields.sqlite");
            tryVerify(function() { return colourAt(0, 40, 10) === "#ff0000"; }, 8000, "the name field is not drawn");
            compare(colourAt(0, 5, 5), "#ff00ff");
            // Stretched over its field: the picture's yellow edge at the
            // field's edge.
            tryVerify(function() { return colourAt(0, 5, 55) === "#ffff00"; }, 8000, "the picture is not drawn");
            // Row 2 names the same picture by its full path: not shown.
            compare(colourAt(1, 5, 55), "#ffffff");
            compare(colourAt(1, 25, 75), "#ffffff");
            // No row is selected: the unselected fields show.
            compare(colourAt(0, 75, 25), "#ffffff");
            compare(colourAt(0, 75, 75), "#0000ff");
            compare(colourAt(1, 75, 75), "#0000ff");

            // An action chooses row 1; row 2 stays unselected.
            runtime.scripts.kindCall(block, "setRow", [0]);
            compare(runtime.values(block).content.currentIndex, 0);
            tryVerify(function() { return colourAt(0, 75, 25) === "#00ff00"; }, 5000, "the selected field is not drawn");
            compare(colourAt(0, 75, 75), "#ffffff");
            compare(colourAt(1, 75, 25), "#ffffff");
            compare(colourAt(1, 75, 75), "#0000ff");
            compare(fixture.takeWarnings(), []);
        }

        // A settings edit reaches the drawn widget when the layout is told
        // to refresh, as the editor's commands do.
        function test_settingsEditRedraws() {
            database("edited.sqlite", 2, layout);
            var block = table("edited.sqlite");
            tryVerify(function() { return colourAt(0, 40, 10) === "#ff0000"; }, 8000);
            var edit = ["UPDATE settings SET backgroundcolor = '#00ffff' WHERE id = 2"];
            verify(fixture.runStatements("edited.sqlite", edit));
            block.sqlModel.settings.refresh();
            tryVerify(function() { return colourAt(0, 40, 10) === "#00ffff"; }, 5000, "the edit is not drawn");
        }

        // Settings the drawing cannot use: each case draws the name field
        // where expected, or nothing of it, and no warning.
        function test_badSettings_data() {
            return [
                { tag: "unknown visibility", settings: [{ id: 1, field: "name", visible: "Sometimes", type: "Text", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "#ff0000" }], red: true },
                { tag: "unknown type", settings: [{ id: 1, field: "name", visible: "Always", type: "Hologram", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "#ff0000" }], red: true },
                { tag: "unknown choices", settings: [{ id: 1, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "#ff0000",
                                                       fillmode: "Zoom", fontweight: "Heavy", textwrap: "Fold", alignv: "Middle", alignh: "Centre",
                                                       capitalization: "Shout", rotationpoint: "Corner", underline: "yes", italic: "2" }], red: true },
                { tag: "geometry as text", settings: [{ id: 1, field: "name", visible: "Always", type: "Text", x: "left", y: "top", width: "50", height: "50", backgroundcolor: "#ff0000" }], red: true },
                { tag: "size as text", settings: [{ id: 1, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: "wide", height: "", backgroundcolor: "#ff0000" }], red: false },
                { tag: "numbers as text", settings: [{ id: 1, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "#ff0000",
                                                       fontsize: "big", bordersize: "thick", radius: "round", padding: "-", letterspacing: "x", rotationz: "nan" }], red: true },
                { tag: "bad colour", settings: [{ id: 1, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "rouge" }], red: false },
                { tag: "missing columns", columns: ["id", "field", "x", "width", "height", "backgroundcolor"],
                  settings: [{ id: 1, field: "name", x: 0, width: 50, height: 50, backgroundcolor: "#ff0000" }], red: true },
                { tag: "a field the query does not give", settings: [{ id: 1, field: "gone", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50, backgroundcolor: "#ff0000" }], red: false },
                { tag: "empty settings", settings: [], red: false, text: true }
            ];
        }
        function test_badSettings(data) {
            var name = "bad-" + data.tag.replace(/ /g, "-") + ".sqlite";
            database(name, 2, data.settings, data.columns);
            fixture.takeWarnings();
            table(name);
            var kind = null;
            tryVerify(function() { kind = H.find(view, "tableList"); return kind !== null && kind.count === 2; }, 8000);
            wait(100);
            if (data.red)
                tryVerify(function() { return colourAt(0, 40, 10) === "#ff0000"; }, 5000, "the field is not drawn");
            else
                compare(colourAt(0, 40, 10) === "#ff0000", false);
            if (data.text) {
                // Without settings every field is drawn.
                tryVerify(function() { return H.findAll(view, "fieldText").length >= 6; });
            }
            compare(H.visibleReasons(view), []);
            compare(fixture.takeWarnings(), []);
        }

        // A table as the import makes it, and a calendar's, in a new
        // widget's place on a page of 960 x 540: each record shows every
        // field, none covering another, each value whole.
        function test_defaultRecordLayout_data() {
            return [
                { tag: "from a CSV", fields: 6,
                  csv: "name,city,price,stars,date,code\nAnna,Oslo,12.50,5,2024-01-02,A1\nBoris,Riga,8.00,3,2024-02-03,B2\n"
                       + "Chen,Lyon,15.25,4,2024-03-04,C3\nDora,Graz,9.99,2,2024-04-05,D4\nEmil,Bern,20.00,5,2024-05-06,E5\n"
                       + "Fay,Cork,7.10,1,2024-06-07,F6\n" },
                { tag: "a calendar's", fields: 2, csv: "" }
            ];
        }
        function test_defaultRecordLayout(data) {
            var name = "default-" + data.fields + ".sqlite";
            verify(fixture.convertTable(name, data.csv));
            fixture.newPage(false);
            verify(fixture.set(fixture.magazine(), "", "width", "960"));
            verify(fixture.set(fixture.magazine(), "", "height", "540"));
            var block = fixture.addBlock(13, 0.25, 0.25, 0.5, 0.5, {});
            fixture.set(block, "", "database", name);
            var texts = [];
            tryVerify(function() {
                texts = H.findAll(view, "fieldText").filter(function(t) { return t.visible && t.text !== ""; });
                return texts.length >= data.fields;
            }, 8000, "the records are not drawn");
            // The fields of the first record drawn, by their TableField.
            var record = texts[0].parent.parent.parent;
            var fields = H.findAll(view, "fieldText").filter(function(t) { return t.visible && t.parent.parent.parent === record; })
                                                      .map(function(t) { return t.parent.parent; });
            compare(fields.length, data.fields);
            for (var i = 0; i < fields.length; ++i) {
                for (var j = i + 1; j < fields.length; ++j) {
                    var a = fields[i], b = fields[j];
                    var across = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x);
                    var down = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y);
                    verify(across <= 0.01 || down <= 0.01, "fields " + i + " and " + j + " cover each other");
                }
            }
            for (var k = 0; k < texts.length; ++k) {
                if (texts[k].parent.parent.parent !== record)
                    continue;
                verify(texts[k].contentHeight <= texts[k].height + 0.5,
                       "\"" + texts[k].text + "\" is " + texts[k].contentHeight + " high in " + texts[k].height);
                verify(!texts[k].truncated, "\"" + texts[k].text + "\" is cut");
            }
            compare(fixture.takeWarnings(), []);
        }

        // A cell is text, never markup: a picture it names is not loaded.
        function test_cellMarkupIsText() {
            var markup = "<img src=\"file://" + fixture.workingFolder() + "/yellow.png\">";
            database("markup.sqlite", 1, [{ id: 1, field: "name", visible: "Always", type: "Text", x: 0, y: 0, width: 50, height: 50,
                                            backgroundcolor: "#ff0000", alignv: "AlignTop" }], undefined, [markup]);
            table("markup.sqlite");
            tryVerify(function() { return colourAt(0, 40, 40) === "#ff0000"; }, 8000);
            var texts = H.findAll(view, "fieldText").filter(function(t) { return t.visible; });
            compare(texts.length, 1);
            compare(texts[0].text, markup);
            wait(300);
            compare(colourAt(0, 0.5, 1.5) === "#ffff00", false);
        }

        // Videos, sounds and pages are named in a frame; nothing is loaded.
        function test_mediaFrames() {
            database("media.sqlite", 1, [
                { id: 1, field: "name", visible: "Always", type: "Video", x: 0, y: 0, width: 50, height: 50 },
                { id: 2, field: "picture", visible: "Always", type: "Web", x: 50, y: 0, width: 50, height: 50 }
            ]);
            table("media.sqlite");
            tryVerify(function() { return H.findAll(view, "fieldFrame").filter(function(f) { return f.visible; }).length === 2; }, 8000);
            compare(H.find(view, "webView"), null);
        }
    }
}
