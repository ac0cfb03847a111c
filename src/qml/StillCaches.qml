import QtQuick 2.15

// While some of a layer's places move, the others are drawn from two cached
// layers: one under the moving places and one over them, so that the
// stacking stays, each drawn again only when something in it changes. Where
// OpenGL draws the whole scene on every frame, a page of many widgets then
// costs a frame about what a page of few does. The caches are children of the
// host, beside the places they take in; when nothing moves, every place is
// back in the host.
QtObject {
    id: caches

    // The item whose children the places are, and the repeater that made
    // them.
    property Item host: null
    property Repeater places: null
    // The paths of the moving objects: a place moves when its item's base
    // is one of them or holds one.
    property var moving: []
    property bool enabled: false
    // Whether the caches are readied once the places are made, so that the
    // first gesture does not wait for them (see warmUp below).
    property bool warm: false
    readonly property bool caching: enabled && moving.length > 0 && host !== null && places !== null
    onCachingChanged: arrange()
    onMovingChanged: arrange()

    readonly property Item under: Item {
        parent: caches.host
        anchors.fill: parent
        visible: children.length > 0
        layer.enabled: visible
    }
    readonly property Item over: Item {
        parent: caches.host
        anchors.fill: parent
        visible: children.length > 0
        layer.enabled: visible
    }

    // A cache's first frame is its costliest: a renderer that draws in
    // software builds its drawing code for each kind of thing drawn into a
    // texture, and for the texture drawn on the window, when it first meets
    // them, for a tenth of a second or more. Once the places are made and
    // quiet, the host is drawn once into a texture of a cache's size and
    // format, out of sight under it, so that the gesture that needs the
    // caches finds that work done.
    property bool warmed: false
    readonly property Timer warmUp: Timer {
        interval: 400
        running: caches.warm && caches.enabled && !caches.warmed && caches.host !== null
                 && caches.places !== null && caches.places.count > 0
        onTriggered: {
            for (var i = 0; i < caches.places.count; ++i) {
                var place = caches.places.itemAt(i);
                if (!place || place.status === Loader.Loading) {
                    restart();
                    return;
                }
            }
            caches.warmed = true;
            warmer.active = true;
        }
    }
    readonly property Loader warmer: Loader {
        parent: caches.host ? caches.host.parent : null
        active: false
        x: caches.host ? caches.host.x : 0
        y: caches.host ? caches.host.y : 0
        z: caches.host ? caches.host.z - 1 : 0
        sourceComponent: ShaderEffectSource {
            objectName: "cacheWarmer"
            width: 1
            height: 1
            sourceItem: caches.host
            // As a layer draws: a texture of the item's own size (the
            // default), no filtering.
            smooth: false
            live: false
            Component.onCompleted: scheduleUpdate()
            // Gone past the frame that draws the texture on the window, or
            // after a while should that frame not come.
            onScheduledUpdateCompleted: {
                done.interval = 200;
                done.restart();
            }
            Timer {
                id: done
                interval: 3000
                running: true
                onTriggered: caches.warmer.active = false
            }
        }
    }

    // What the places stand in now, so that the same moving places again
    // change nothing.
    property string arranged: ""

    function arrange() {
        var key = caching ? moving.join("\n") : "";
        if (key === arranged)
            return;
        arranged = key;
        var i;
        for (var cache of [under, over]) {
            for (i = cache.children.length - 1; i >= 0; --i)
                cache.children[i].parent = host;
        }
        if (!caching)
            return;
        var still = [];
        var low = Infinity;
        var high = -Infinity;
        for (i = 0; i < places.count; ++i) {
            var place = places.itemAt(i);
            if (!place)
                continue;
            var path = place.item && place.item.base ? runtime.basePath(place.item.base) : "";
            var moves = path !== "" && moving.some(function(moved) {
                return moved === path || moved.startsWith(path + " ");
            });
            if (moves) {
                low = Math.min(low, place.z);
                high = Math.max(high, place.z);
            } else {
                still.push(place);
            }
        }
        if (low > high)
            return;
        for (i = 0; i < still.length; ++i) {
            var target = still[i].z < low ? under : still[i].z > high ? over : null;
            if (target) {
                still[i].parent = target;
                // Any of its places stands on the right side of the moving ones.
                target.z = still[i].z;
            }
        }
    }
}
