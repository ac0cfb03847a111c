.pragma library

// Conversions between the presentation's stored values and what Qt Quick
// takes. The fill modes, alignments, font weights, capitalisations and wrap
// modes are stored with Qt's own numbers already.

// CEnums::FillMode 0-6 is Image.fillMode 0-6 (Stretch, PreserveAspectFit,
// PreserveAspectCrop, Tile, TileVertically, TileHorizontally, Pad).
function imageFillMode(value) {
    var mode = Math.round(Number(value));
    return isFinite(mode) && mode >= 0 && mode <= 6 ? mode : 1;
}

// Videos know only the first three fill modes.
function videoFillMode(value) {
    var mode = imageFillMode(value);
    return mode <= 2 ? mode : 1;
}

var blendModes = ["normal", "addition", "average", "color", "darken", "difference", "lighten",
                  "multiply", "saturation", "screen", "subtract"];

// The stored blend keys; "substract", as the presentations store it,
// draws as subtract.
function blendMode(key) {
    var mode = String(key || "").toLowerCase();
    if (mode === "substract")
        return "subtract";
    return blendModes.indexOf(mode) >= 0 ? mode : "normal";
}

function horizontalAlignment(alignment) {
    var value = Number(alignment) & 0x0f;
    if (value & 8) return 8;
    if (value & 4) return 4;
    if (value & 2) return 2;
    return 1;
}

function verticalAlignment(alignment) {
    var value = Number(alignment) & 0x1e0;
    if (value & 128) return 128;
    if (value & 64) return 64;
    return 32;
}

// Where a rotation snap (an alignment) puts the pivot, as fractions.
function pivotX(alignment) {
    var value = Number(alignment);
    return value & 1 ? 0 : (value & 2 ? 1 : 0.5);
}

function pivotY(alignment) {
    var value = Number(alignment);
    return value & 32 ? 0 : (value & 64 ? 1 : 0.5);
}

function number(value, fallback) {
    var n = Number(value);
    return isFinite(n) ? n : fallback;
}

function lines(text) {
    return String(text || "").split("\n").filter(function(line) { return line.trim() !== ""; });
}

function colorAlpha(value) {
    var text = String(value || "");
    if (text.length === 9 && text.charAt(0) === "#")
        return parseInt(text.substr(1, 2), 16) / 255;
    return text === "" || text === "transparent" ? 0 : 1;
}
