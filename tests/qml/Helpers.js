.pragma library

// The first item of that objectName under item, through the drawn tree.
function find(item, name) {
    if (!item)
        return null;
    if (item.objectName === name)
        return item;
    var children = item.children;
    for (var i = 0; i < children.length; ++i) {
        var found = find(children[i], name);
        if (found)
            return found;
    }
    return null;
}

// Every item of that objectName under item.
function findAll(item, name, list) {
    list = list || [];
    if (!item)
        return list;
    if (item.objectName === name)
        list.push(item);
    for (var i = 0; i < item.children.length; ++i)
        findAll(item.children[i], name, list);
    return list;
}

// The texts shown by the items of that objectName under item: visible up
// to the top, and not empty.
function visibleTexts(item, name) {
    var shownTexts = [];
    var texts = findAll(item, name);
    for (var i = 0; i < texts.length; ++i) {
        var shown = true;
        for (var p = texts[i]; p; p = p.parent) {
            if (!p.visible) {
                shown = false;
                break;
            }
        }
        if (shown && texts[i].text !== "")
            shownTexts.push(texts[i].text);
    }
    return shownTexts;
}

function visibleReasons(item) {
    return visibleTexts(item, "placeholderReason");
}
