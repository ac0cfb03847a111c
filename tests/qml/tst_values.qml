import QtQuick 2.15
import QtTest 1.2
import "qrc:/qml/Runtime.js" as R

// The conversions between stored values and what Qt Quick takes.
TestCase {
    name: "Values"

    function test_blendModes_data() {
        return [
            { tag: "the stored misspelling", key: "substract", mode: "subtract" },
            { tag: "in capitals", key: "Multiply", mode: "multiply" },
            { tag: "unknown", key: "glow", mode: "normal" },
            { tag: "empty", key: "", mode: "normal" }
        ];
    }

    function test_blendModes(data) {
        compare(R.blendMode(data.key), data.mode);
    }

    function test_fillModes() {
        for (var mode = 0; mode <= 6; ++mode)
            compare(R.imageFillMode(mode), mode);
        compare(R.imageFillMode(9), 1);
        compare(R.imageFillMode(NaN), 1);
        compare(R.videoFillMode(2), 2);
        compare(R.videoFillMode(3), 1);
    }

    function test_alignments() {
        compare(R.horizontalAlignment(33), Text.AlignLeft);
        compare(R.horizontalAlignment(132), Text.AlignHCenter);
        compare(R.verticalAlignment(66), Text.AlignBottom);
        compare(R.pivotX(34), 1);
        compare(R.pivotY(34), 0);
        compare(R.pivotX(0), 0.5);
    }
}
