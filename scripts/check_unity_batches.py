#!/usr/bin/env python3
"""Checks the batches of the unity build (run by ctest as "unity_batches").

Each library and test program compiles its sources in batches, one
translation unit a batch, so what a source declares at namespace scope is
seen by every source after it in its batch. A build of the sources one by
one would not see it; where a later source's lookup changes through it, only
a test that happens to cover that code can tell. This check reads the
batches the build tree compiles (each …/Unity/unity_<n>_cxx.cxx that its
compile_commands.json lists, the sources in their order) and fails, naming
both files, on

  - a using-directive at namespace scope (also inside an unnamed namespace)
    that reaches code of a later source of the batch, in the directive's
    namespace or one inside it, unless that source makes the same directive;
  - a name that a source declares at namespace scope (in its unnamed
    namespace or not: a constant, a helper, a type, an alias, a
    using-declaration) and that a later source of the batch uses unqualified
    where it can see it (in the name's namespace or one inside it), while
    that source and the headers it includes declare no such name that its
    lookup finds first (in a class or a function, or in a namespace round
    the use no wider than the name's): compiled alone, that source means
    another entity by the name.

The second is a token-level reading, not a compiler's: a later source that
declares the name anywhere (a local, a member, a parameter) counts as having
its own. Mend a finding by renaming one of the two names, by moving the
directive into the functions that need it or into a namespace of the file's
own, or by listing the source in cmake/kolu_unity_alone.cmake, which compiles
it alone.

    scripts/check_unity_batches.py --build DIR [--root DIR]
"""

import argparse
import json
import os
import re
import sys

KEYWORDS = frozenset('''
    alignas alignof and asm auto bool break case catch char char8_t char16_t char32_t class concept const
    consteval constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do
    double dynamic_cast else enum explicit export extern false final float for friend goto if inline int long
    mutable namespace new noexcept not nullptr operator or override private protected public register
    reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch
    template this thread_local throw true try typedef typeid typename union unsigned using virtual void
    volatile wchar_t while'''.split())
# Words that may stand before a declared name.
TYPE_WORDS = frozenset('auto bool char double float int long short signed unsigned void const constexpr '
                       'class struct enum union using namespace'.split())
TAG_WORDS = ('class', 'struct', 'union', 'enum')

TOKEN = re.compile(r'''
    (?P<raw>R"(?P<delim>[^(\s]*)\((?:.|\n)*?\)(?P=delim)")
  | (?P<str>"(?:\\.|[^"\\\n])*")
  | (?P<chr>'(?:\\.|[^'\\\n])+')
  | (?P<line_comment>//[^\n]*)
  | (?P<block_comment>/\*(?:.|\n)*?\*/)
  | (?P<directive>^[ \t]*\#(?:[^\n]*\\\n)*[^\n]*)
  | (?P<num>\.?[0-9](?:[0-9a-zA-Z_.']|[eEpP][+-])*)
  | (?P<id>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<op>::|->|[^\sA-Za-z0-9_])
  | (?P<space>\s+)
''', re.X | re.M)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
BATCH_SOURCE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
BATCH_FILE = re.compile(r'[/\\]Unity[/\\]unity_[0-9]+_cxx\.cxx$')


def tokens(in_text):
    """(kind, text, line) of every token but comments, blanks and preprocessor lines."""
    out = []
    line = 1
    for match in TOKEN.finditer(in_text):
        kind = match.lastgroup
        text = match.group(0)
        if kind in ('id', 'op'):
            out.append((kind, text, line))
        elif kind in ('raw', 'str', 'chr', 'num'):
            out.append(('literal', text, line))
        line += text.count('\n')
    return out


def is_name(in_text):
    return in_text[:1].isalpha() or in_text[:1] == '_'


def declarators(in_tokens, in_places):
    """Every name the tokens may declare, anywhere (after a type, in a list,
    as a namespace, an enumerator or a using-declaration), with the places
    where: None inside a class or a function, else the namespace's path."""
    own = {}

    def add(in_name, in_place):
        own.setdefault(in_name, set()).add(in_place)

    for i in range(1, len(in_tokens) - 1):
        kind, text, _ = in_tokens[i]
        if kind != 'id' or text in KEYWORDS:
            continue
        before_kind, before, _ = in_tokens[i - 1]
        after = in_tokens[i + 1][1]
        if before == '::' and after == ';':
            add(text, in_places[i])
        elif after in ('=', ';', ',', '{', '(', ')', '[', ':', ']', '}') and (
                (before_kind == 'id' and (before not in KEYWORDS or before in TYPE_WORDS)) or
                before in ('>', '*', '&', '&&') or
                (before in ('[', ',', '{') and after in (',', ']', '}', '='))):
            add(text, in_places[i])
    # Every part of a nested namespace's name, each inside the one before.
    for i, (_, text, _) in enumerate(in_tokens):
        if text != 'namespace' or in_places[i] is None:
            continue
        place = in_places[i]
        j = i + 1
        while j < len(in_tokens) and (in_tokens[j][0] == 'id' or in_tokens[j][1] == '::'):
            if in_tokens[j][0] == 'id':
                add(in_tokens[j][1], place)
                place = place + (in_tokens[j][1],)
            j += 1
    return own


def has_own(in_own, in_name, in_use_path, in_declared_path):
    """Whether a source's own declaration of the name is found no later than
    one declared at in_declared_path: one in a class or a function, or one in
    a namespace round the use that is in_declared_path or lies inside it (in
    the same namespace, two such names are one entity or fail to compile,
    but for overloads of a function)."""
    for place in in_own.get(in_name, ()):
        if place is None or (sees(in_use_path, place) and len(place) >= len(in_declared_path)):
            return True
    return False


class source:
    """What one source declares at namespace scope and which names it uses."""

    def __init__(self, in_path, in_tokens):
        self.path = in_path
        self.directives = []  # (line, nominated namespace, namespace path)
        self.names = []       # (name, line, namespace path, is a type)
        self.uses = []        # (name, line, namespace path, followed by ::)
        self.places = []      # of each token: None in a class or function, else the namespace path
        self.read(in_tokens)
        self.own = declarators(in_tokens, self.places)

    def read(self, in_tokens):
        scopes = []  # ('namespace', (parts)) | ('linkage',) | ('class',) | ('block',)
        statement = []

        def path():
            return tuple(part for scope in scopes if scope[0] == 'namespace' for part in scope[1])

        def at_namespace_scope():
            return all(scope[0] in ('namespace', 'linkage') for scope in scopes)

        for i, (kind, text, line) in enumerate(in_tokens):
            self.places.append(path() if at_namespace_scope() else None)
            if kind == 'id' and text not in KEYWORDS and (i == 0 or in_tokens[i - 1][1] not in ('::', '.', '->')):
                followed = i + 1 < len(in_tokens) and in_tokens[i + 1][1] == '::'
                self.uses.append((text, line, path(), followed))
            if text == '{':
                words = [each[1] for each in statement]
                if at_namespace_scope() and (words[:1] == ['namespace'] or words[:2] == ['inline', 'namespace']):
                    name = ''.join(word for word in words if word not in ('inline', 'namespace'))
                    scopes.append(('namespace', tuple(name.split('::')) if name else ()))
                elif at_namespace_scope() and words[:1] == ['extern'] and len(statement) == 2:
                    scopes.append(('linkage',))
                else:
                    if at_namespace_scope():
                        self.declaration(statement, path())
                    is_class = any(word in TAG_WORDS for word in words) and '(' not in words and '=' not in words
                    scopes.append(('class',) if is_class else ('block',))
                statement = []
            elif text == '}':
                if scopes:
                    scopes.pop()
                statement = []
            elif text == ';':
                if at_namespace_scope():
                    self.declaration(statement, path())
                statement = []
            else:
                statement.append((kind, text, line))

    def declaration(self, in_statement, in_path):
        words = [each[1] for each in in_statement]
        if not words:
            return
        line = in_statement[0][2]
        if words[0] == 'using':
            if words[1:2] == ['namespace']:
                self.directives.append((line, ''.join(words[2:]), in_path))
            elif '=' in words:
                self.names.append((words[1], line, in_path, True))
            else:
                self.names.append((words[-1], line, in_path, False))
            return
        # A macro's use (TEST_F(...) { ... }) declares nothing: a function
        # has a type before its name.
        if words[0] in ('extern', 'friend', 'static_assert') or words[1:2] == ['(']:
            return
        if words[0] == 'template':
            depth = 0
            for j, word in enumerate(words):
                depth += (word == '<') - (word == '>')
                if word == '>' and depth == 0:
                    words = words[j + 1:]
                    break
        for j, word in enumerate(words):
            if word in TAG_WORDS:
                rest = [each for each in words[j + 1:] if each not in ('class', 'struct', 'final')]
                if rest and is_name(rest[0]) and rest[0] not in KEYWORDS:
                    self.names.append((rest[0], line, in_path, True))
                return
            if word in ('(', '=', '{', '['):
                break
        if words[0] == 'namespace':
            if len(words) > 1:
                self.names.append((words[1], line, in_path, True))
            return
        # A function or variable: the name before its parameters, value or
        # size; a member defined out of its class (a qualified name) is none.
        # Later declarators of a list follow top-level commas.
        depth = 0
        name = None
        for j, word in enumerate(words):
            if word in ('<', '(', '[', '{'):
                if depth == 0 and word != '<' and name:
                    self.names.append((name, line, in_path, False))
                    name = None
                depth += 1
            elif word in ('>', ')', ']', '}'):
                depth -= 1
            elif depth == 0 and word == '=':
                if name:
                    self.names.append((name, line, in_path, False))
                    name = None
            elif depth == 0 and word == ',':
                name = None
            elif depth == 0 and is_name(word) and word not in KEYWORDS:
                name = None if j > 0 and words[j - 1] == '::' else word
        if name:
            self.names.append((name, line, in_path, False))


class reader:
    """Sources and headers read once, with the project's headers each includes."""

    def __init__(self, in_root):
        self.root = in_root
        self.token_cache = {}
        self.include_cache = {}
        self.own_cache = {}

    def tokens_of(self, in_path):
        if in_path not in self.token_cache:
            with open(in_path, encoding='utf-8', errors='replace') as f:
                text = f.read()
            self.token_cache[in_path] = tokens(text)
            self.include_cache[in_path] = [found for found in (self.resolve(each, in_path)
                                                               for each in INCLUDE.findall(text)) if found]
        return self.token_cache[in_path]

    def resolve(self, in_include, in_from):
        for base in (os.path.dirname(in_from), os.path.join(self.root, 'src'), os.path.join(self.root, 'tests'),
                     self.root):
            path = os.path.normpath(os.path.join(base, in_include))
            if os.path.isfile(path):
                return path
        return None

    def header_declarators(self, in_path):
        """The names every project header the file includes, at any depth, may declare."""
        self.tokens_of(in_path)
        seen = set()
        todo = list(self.include_cache[in_path])
        own = {}
        while todo:
            header = todo.pop()
            if header in seen:
                continue
            seen.add(header)
            if header not in self.own_cache:
                self.own_cache[header] = source(header, self.tokens_of(header)).own
            for name, places in self.own_cache[header].items():
                own.setdefault(name, set()).update(places)
            todo.extend(self.include_cache[header])
        return own

    def source(self, in_path):
        found = source(in_path, self.tokens_of(in_path))
        for name, places in self.header_declarators(in_path).items():
            found.own.setdefault(name, set()).update(places)
        return found


def batches(in_build):
    """(batch file, [source paths in order]) of every unity batch the tree
    compiles, as its compile_commands.json lists them (a batch file left
    from an earlier configuration is not compiled, nor read)."""
    with open(os.path.join(in_build, 'compile_commands.json'), encoding='utf-8') as f:
        compiled = sorted({entry['file'] for entry in json.load(f)})
    for batch in compiled:
        if not BATCH_FILE.search(batch):
            continue
        with open(batch, encoding='utf-8') as f:
            yield batch, [path for path in BATCH_SOURCE.findall(f.read()) if os.path.isfile(path)]


def sees(in_use_path, in_declared_path):
    return in_use_path[:len(in_declared_path)] == in_declared_path


def findings(in_build, in_root):
    """Each finding as a line naming the files."""
    files = reader(in_root)
    sources = {}
    out = []

    def shown(in_path):
        return os.path.relpath(in_path, in_root)

    for batch, paths in batches(in_build):
        batch_sources = []
        for path in paths:
            if path not in sources:
                sources[path] = files.source(path)
            batch_sources.append(sources[path])
        for at, earlier in enumerate(batch_sources):
            later_ones = batch_sources[at + 1:]
            for line, nominated, path in earlier.directives:
                for later in later_ones:
                    if any(nominated == other for _, other, _ in later.directives):
                        continue
                    if any(sees(use_path, path) for _, _, use_path, _ in later.uses):
                        out.append(f'{shown(earlier.path)}:{line}: its using-directive of "{nominated}" reaches '
                                   f'{shown(later.path)}, compiled after it in {shown(batch)}')
                        break
            declared = {}
            for name, line, path, is_type in earlier.names:
                declared.setdefault(name, []).append((line, path, is_type))
            for later in later_ones:
                told = set()
                for name, line, use_path, followed in later.uses:
                    if name not in declared or name in told:
                        continue
                    for declared_line, path, is_type in declared[name]:
                        if sees(use_path, path) and (is_type or not followed) and \
                                not has_own(later.own, name, use_path, path):
                            told.add(name)
                            out.append(f'{shown(earlier.path)}:{declared_line}: "{name}" is seen by '
                                       f'{shown(later.path)}:{line}, which finds none of its own first, compiled '
                                       f'after it in {shown(batch)}')
                            break
    return out, len(sources)


def main(in_args=None):
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--build', required=True, help='the build tree whose batches are read')
    parser.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'),
                        help='the source tree (its src/ and tests/ hold the included headers)')
    args = parser.parse_args(in_args)
    root = os.path.abspath(args.root)
    found, count = findings(os.path.abspath(args.build), root)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} finding(s): rename one of the names, keep the directive inside the functions '
              'that need it or a namespace of the file\'s own, or list the source in '
              'cmake/kolu_unity_alone.cmake', file=sys.stderr)
        return 1
    print(f'unity batches: {count} batched sources, nothing a later source could see by accident')
    return 0


if __name__ == '__main__':
    sys.exit(main())
