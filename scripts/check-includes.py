#!/usr/bin/env python3
"""Checks the folders of the core and the editor against their floor plans.

The core (src/core) is a stack of floors. Bottom up:

    (root)   paths, logging, variables, enums, the tokenizer, the binder
    net/     downloads and the network guard
    tables/  table-widget data: databases, parsers, the converter
    model/   the document tree, styles, scripts, numbered properties and
             the XML of one object
    io/      the project and its whole-document reader and writer, packages,
             the mail sender's settings file
    runtime/ the QML runtime surfaces
    host/    the content controller, the cache controller, the event filter

A file includes only headers of its own floor and of floors below it, so no
two folders include each other; nothing of the core includes the editor's or
the player's headers.

The editor (src/editor) is one folder a role: no two of its folders include
each other, and only window/ and main.cpp include the main window's headers
(window/); the rest reach it through IEditor. The editor and the core both
have a model/ folder: no header path may name a file in both, or an include
line would mean one of them by the order of the include folders.

Quoted includes are resolved as the compiler does: the including file's own
folder first, then the library's include folders. The test run hands those
in from CMake (--core-includes, --editor-includes, each a list separated by
"|"); by hand the defaults are the ones the CMake files set. Includes of
generated files (moc and uic output) and of the system's headers are passed
over.

Exit status 0 when the plans hold; 1, with one line per breach, when not.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

CORE_FLOORS = ['', 'net', 'tables', 'model', 'io', 'runtime', 'host']

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def sources(folder):
    for dirpath, _dirs, files in os.walk(folder):
        for name in sorted(files):
            if name.endswith(('.h', '.cpp')):
                yield os.path.join(dirpath, name)


def resolve(path, name, include_dirs):
    for base in [os.path.dirname(path)] + include_dirs:
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return candidate
    return None


def includes(folder, include_dirs):
    """(file, include as written, resolved path) for every quoted include."""
    for path in sources(folder):
        with open(path, encoding='utf-8') as f:
            text = f.read()
        for name in INCLUDE.findall(text):
            target = resolve(path, name, include_dirs)
            if target:
                yield path, name, target


def folder_of(root, path, depth=1):
    """The folder of path under root ('' for the root itself), at most depth levels."""
    rel = os.path.relpath(os.path.dirname(path), root)
    if rel == '.':
        return ''
    return '/'.join(rel.split(os.sep)[:depth])


def inside(path, folder):
    return os.path.commonpath([os.path.abspath(path), os.path.abspath(folder)]) == os.path.abspath(folder)


def two_way(edges):
    """Pairs of folders that include each other, with one include each way."""
    pairs = []
    for (a, b), example in sorted(edges.items()):
        if a < b and (b, a) in edges:
            pairs.append((a, b, example, edges[(b, a)]))
    return pairs


def name(folder):
    return folder + '/' if folder else 'the root'


def check_core(repo, core, include_dirs):
    breaches = []
    edges = {}
    for path, written, target in includes(core, include_dirs):
        rel = os.path.relpath(path, repo)
        # Generated files and the system's are no part of the plan.
        if not inside(target, os.path.join(repo, 'src')):
            continue
        if not inside(target, core):
            breaches.append(f'{rel}: includes "{written}", which is not of the core')
            continue
        source_floor = folder_of(core, path)
        target_floor = folder_of(core, target)
        if source_floor not in CORE_FLOORS:
            breaches.append(f'{rel}: {name(source_floor)} is no floor of the core')
            continue
        if target_floor == source_floor:
            continue
        edges.setdefault((source_floor, target_floor), f'{rel} -> "{written}"')
        if target_floor in CORE_FLOORS and CORE_FLOORS.index(target_floor) > CORE_FLOORS.index(source_floor):
            breaches.append(f'{rel}: includes "{written}" of {name(target_floor)}, a floor above {name(source_floor)}')
    for a, b, one, other in two_way(edges):
        breaches.append(f'core: {name(a)} and {name(b)} include each other ({one}; {other})')
    return breaches


def check_editor(repo, editor, include_dirs):
    breaches = []
    edges = {}
    for path, written, target in includes(editor, include_dirs):
        if not inside(target, editor):
            continue
        # The program's main stands outside the library and starts its window.
        if os.path.relpath(path, editor) == 'main.cpp':
            continue
        rel = os.path.relpath(path, repo)
        source_folder = folder_of(editor, path)
        target_folder = folder_of(editor, target)
        if target_folder == 'window' and source_folder != 'window':
            breaches.append(f'{rel}: includes "{written}" of window/; outside window/ the main window is IEditor')
        if target_folder != source_folder:
            edges.setdefault((source_folder, target_folder), f'{rel} -> "{written}"')
    for a, b, one, other in two_way(edges):
        breaches.append(f'editor: {name(a)} and {name(b)} include each other ({one}; {other})')
    return breaches


def shared_names(editor, core):
    """Headers that one include line would name in both libraries."""
    breaches = []
    for path in sources(editor):
        rel = os.path.relpath(path, editor)
        if path.endswith('.h') and os.path.isfile(os.path.join(core, rel)):
            breaches.append(f'"{rel}" names a header of the editor and one of the core')
    return breaches


def folders(value, default):
    return [os.path.abspath(d) for d in value.split('|') if d] if value else default


def main():
    repo = os.path.abspath(os.path.join(os.path.dirname(__file__), '..'))
    core = os.path.join(repo, 'src', 'core')
    editor = os.path.join(repo, 'src', 'editor')
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--core-includes', help='the core\'s include folders, separated by "|"')
    parser.add_argument('--editor-includes', help='the editor\'s include folders, separated by "|"')
    args = parser.parse_args()
    breaches = check_core(repo, core, folders(args.core_includes, [core]))
    breaches += check_editor(repo, editor, folders(args.editor_includes, [editor, core]))
    breaches += shared_names(editor, core)
    for line in breaches:
        print(line)
    if breaches:
        print(f'{len(breaches)} include(s) break the floor plans (see {os.path.relpath(__file__, repo)})')
        return 1
    print('core floors, bottom up: ' + ', '.join(name(f) for f in CORE_FLOORS) + '; editor folders apart')
    return 0


if __name__ == '__main__':
    sys.exit(main())
