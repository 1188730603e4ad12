#!/usr/bin/env python3
"""Checks that every string event is both raised and heard (run by ctest as
"event_pairs").

Reads every source of the tree and finds each string event raised (a call of
dispatch_event, dispatch_status, dispatch_, raise or raise_status_later; an
event record built with a name; an event whose type is set) and each one
heard (a registration with add_listener, listen or on, or with the listener
registry's add_event_listener), named by a string literal or by a named
string constant. A function that passes one of its parameters on as the name
(`revival_internal(in_event_name)`) raises or hears, in turn, the names its
callers give it. Names that only a running program knows (a text read from
an answer) are not followed.

A constant is resolved to its text through its definitions anywhere in the
tree (`static constexpr const char* NAME = "text";` and the like, in a class
or a namespace), the way the code names it: a qualified use
(`game_enum::EVENT_START`) takes the definition in that class, in its bases
or in the class an alias stands for; a bare use takes the one in its own
file, else in the file's header, else in the classes the file implements and
their bases, else the one text that all definitions of the name share. A
name that may stand for two texts is a fault, and so is a literal that
spells out the text of a constant.

The check fails, naming file and line, on every event that is only raised or
only heard, unless the allow-list names it with its reason; and on an entry
of the allow-list whose event is paired, or appears nowhere. The runtime
(src/runtime/) offers its events to whoever wants them: they pair what the
game hears and are never faulted for being unheard. Typed events (on<T>,
raise(T{...})) are checked by the compiler, not here.

    scripts/check_events.py [--src DIR] [--allow FILE] [--list]
"""

import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.cpp', '.def')
HEADER_SUFFIXES = ('.h', '.def')
# The folder whose events are offered to the game rather than sent to it.
OFFERING_ROOT = 'runtime/'
ANONYMOUS = '(anonymous)'

# The patterns that scan every file open with a literal (the engine then
# skips to it fast; words() drops a match inside a longer word) or with a
# look-ahead at the first characters: the check runs in about a second.

# Comments go (their lines stay, so line numbers hold); literals stay, raw
# ones become empty.
LEXEME = re.compile(r'''(?=[/R"'])(?:
      (?P<line_comment>//[^\n]*)
    | (?P<block_comment>/\*.*?\*/)
    | (?P<raw>R"(?P<delim>[^(\s"\\]{0,16})\((?:.|\n)*?\)(?P=delim)")
    | (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])+')
)''', re.S | re.X)

# A file that defines a string constant holds this.
DEFINES = re.compile(r'=\s*"')
# The pass over such a file: the definitions and the scopes they lie in.
SCOPE_TOKEN = re.compile(r'''(?=[{}"'cnsu])(?:
      (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])+')
    | (?P<definition>\b(?:constexpr|const)\b[^;={}()"]*?\b(?P<name>[A-Za-z_]\w*)\s*(?:\[\s*\])?\s*=\s*
                     (?P<text>"(?:\\.|[^"\\\n])*")\s*;)
    | (?P<namespace>\bnamespace\b\s*(?P<namespace_name>[\w:]*)\s*\{)
    | (?P<class>\b(?:class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(?P<class_name>\w+)[^;{}()]*\{)
    | (?P<open>\{)
    | (?P<close>\})
)''', re.X)
# A class head with its bases; a class alias; a member defined out of its class.
CLASS_HEADS = [re.compile(keyword + r'''\s+(?:\[\[[^\]]*\]\]\s*)?(?P<name>\w+)(?:\s+final)?\s*
                                      (?::(?P<bases>[^;{}()]*))?\{''', re.X) for keyword in ('class', 'struct', 'union')]
ALIAS = re.compile(r'using\s+(?P<name>\w+)\s*=\s*(?:typename\s+)?(?:::)?(?:\w+::)*(?P<target>\w+)\s*;')
MEMBER_DEFINITION = re.compile(r'^[\w:<>,*& \t]*?\b(?P<class>\w+)::~?\w+\s*\(', re.M)
# A function's head, up to the brace that opens its body.
FUNCTION_HEAD = re.compile(r'(?<![\w\]])(?P<name>\w+)\s*\((?P<parameters>[^()]*(?:\([^()]*\)[^()]*)*)\)\s*'
                           r'(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[\w:<>]+\s*)?\{')
BASE_NAME = re.compile(r'(?:(?:::)?(?:\w+::)*)(\w+)\s*(?:<.*)?$', re.S)

# The calls that raise or hear a name, and the place of the name among the arguments.
CALLS = [re.compile(r'(?P<verb>%s)\s*\(' % verbs) for verbs in (
    r'dispatch_(?:event|status)?', r'raise(?:_status_later)?', r'add_(?:event_)?listener', r'listen', r'on')]
RAISING = {'dispatch_event': 0, 'dispatch_status': 0, 'dispatch_': 0, 'raise': 0, 'raise_status_later': 0}
HEARING = {'add_listener': 0, 'listen': 0, 'on': 0, 'add_event_listener': 1}
# An event record built with its name: `common_event done(EVENT_ANI_COMPLETE, ...)`.
RECORD = re.compile(r'common_event\s+\w+\s*[({]')
NAME = r'(?:"(?:\\.|[^"\\\n])*"|(?:::)?(?:\w+::)*\w+)'
# An event whose type is set: `e.type = display_events::TOUCH;`.
TYPE_SET = re.compile(r'type\s*=\s*(?P<arg>%s)\s*;' % NAME)
NAME_ARG = re.compile(r'^%s$' % NAME)
# A choice between two names: `focused ? ACTIVATE : DEACTIVATE`.
CHOICE_ARG = re.compile(r'^[^?"]*\?\s*(%s)\s*:\s*(%s)$' % (NAME, NAME))


def words(in_patterns, in_code):
    """The matches of the patterns that begin a word, in the order of the text."""
    found = []
    for pattern in in_patterns:
        for match in pattern.finditer(in_code):
            start = match.start()
            if not start or not (in_code[start - 1].isalnum() or in_code[start - 1] == '_'):
                found.append(match)
    return sorted(found, key=lambda match: match.start()) if len(in_patterns) > 1 else found


def literal_text(in_literal):
    return bytes(in_literal[1:-1], 'utf-8').decode('unicode_escape')


def strip_comments(in_text):
    def blank(match):
        if match.group('line_comment') or match.group('block_comment'):
            return '\n' * match.group(0).count('\n') or ' '
        if match.group('raw'):
            return '""' + '\n' * match.group(0).count('\n')
        return match.group(0)
    return LEXEME.sub(blank, in_text)


def line_of(in_code, in_pos):
    return in_code.count('\n', 0, in_pos) + 1


def split_top_level(in_text):
    """Splits at the commas outside brackets."""
    parts, depth, start = [], 0, 0
    for index, char in enumerate(in_text):
        if char in '(<[{':
            depth += 1
        elif char in ')>]}':
            depth -= 1
        elif char == ',' and depth == 0:
            parts.append(in_text[start:index])
            start = index + 1
    parts.append(in_text[start:])
    return [part.strip() for part in parts if part.strip()]


def argument(in_code, in_pos, in_index):
    """The in_index-th argument of the call whose '(' ends at in_pos, or None
    when the call has fewer."""
    depth, index, start, pos = 0, 0, in_pos, in_pos
    length = len(in_code)
    while pos < length:
        char = in_code[pos]
        if char == '"':
            pos += 1
            while pos < length and in_code[pos] != '"':
                pos += 2 if in_code[pos] == '\\' else 1
        elif char in '([{':
            depth += 1
        elif char in ')]}' or (char == ',' and depth == 0):
            if depth:
                depth -= 1
            else:
                if index == in_index:
                    return in_code[start:pos].strip()
                if char != ',':
                    return None
                index += 1
                start = pos + 1
        elif char == ';':
            return None
        pos += 1
    return None


class definition:
    def __init__(self, in_file, in_line, in_scope, in_name, in_text):
        self.file = in_file
        self.line = in_line
        self.scope = in_scope    # the enclosing namespaces and classes, outermost first
        self.name = in_name
        self.text = in_text

    def shown(self):
        return '::'.join([part for part in self.scope if part != ANONYMOUS] + [self.name])


class tree:
    """The sources of a tree without their comments, the string constants
    they define, the bases of their classes and their aliases."""

    def __init__(self, in_src):
        self.code = {}           # file -> text without comments
        self.constants = {}      # name -> [definition]
        self.bases = {}          # class name -> names of its bases
        self.aliases = {}        # alias -> names of the classes it stands for
        self.classes_of = {}     # file -> names of the classes it defines
        self.implemented = {}    # file -> names of the classes whose members it defines
        for directory, folders, files in os.walk(in_src):
            folders.sort()
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                full = os.path.join(directory, file_name)
                relative = os.path.relpath(full, in_src).replace(os.sep, '/')
                with open(full, encoding='utf-8', errors='replace') as source:
                    code = strip_comments(source.read())
                self.code[relative] = code
                if relative.endswith(HEADER_SUFFIXES):
                    self.read_classes(relative, code)
                for match in words([ALIAS], code):
                    if match.group('target') != match.group('name'):
                        self.aliases.setdefault(match.group('name'), set()).add(match.group('target'))
                if DEFINES.search(code):
                    self.read_definitions(relative, code)

    def read_classes(self, in_file, in_code):
        classes = self.classes_of.setdefault(in_file, [])
        for match in words(CLASS_HEADS, in_code):
            name = match.group('name')
            classes.append(name)
            for base in split_top_level(match.group('bases') or ''):
                found = BASE_NAME.match(re.sub(r'\b(?:public|protected|private|virtual)\b', '', base).strip())
                if found:
                    self.bases.setdefault(name, set()).add(found.group(1))

    def read_definitions(self, in_file, in_code):
        stack = []               # the scope names each open brace adds
        for match in SCOPE_TOKEN.finditer(in_code):
            kind = match.lastgroup
            if kind == 'definition':
                scope = [name for names in stack for name in names]
                self.constants.setdefault(match.group('name'), []).append(definition(
                    in_file, line_of(in_code, match.start('name')), scope, match.group('name'),
                    literal_text(match.group('text'))))
            elif kind == 'namespace':
                name = match.group('namespace_name')
                stack.append(name.split('::') if name else [ANONYMOUS])
            elif kind == 'class':
                stack.append([match.group('class_name')])
            elif kind == 'open':
                stack.append([])
            elif kind == 'close' and stack:
                stack.pop()

    def related(self, in_classes):
        """The classes, what their aliases stand for, and all their bases."""
        seen, work = set(), list(in_classes)
        while work:
            name = work.pop()
            if name not in seen:
                seen.add(name)
                work.extend(self.aliases.get(name, ()))
                work.extend(self.bases.get(name, ()))
        return seen

    def implemented_by(self, in_file):
        if in_file not in self.implemented:
            self.implemented[in_file] = {m.group('class') for m in MEMBER_DEFINITION.finditer(self.code[in_file])}
        return self.implemented[in_file]

    def resolve(self, in_file, in_written):
        """The definitions a written constant may stand for (those of one
        text, unless the name is ambiguous); none for no string constant."""
        parts = [part for part in in_written.split('::') if part]
        candidates = [d for d in self.constants.get(parts[-1], [])
                      if d.scope[:1] != [ANONYMOUS] or d.file == in_file]
        if not candidates:
            return []
        if len(parts) > 1:
            holders = self.related([parts[-2]])
            picks = [lambda d: d.scope[-1:] and d.scope[-1] in holders]
        else:
            header = os.path.splitext(in_file)[0] + '.h'
            picks = [lambda d: d.file == in_file,
                     lambda d: d.file == header,
                     lambda d: d.scope[-1:] and d.scope[-1] in
                     self.related(self.classes_of.get(header, []) + list(self.implemented_by(in_file)))]
        for pick in picks:
            chosen = [d for d in candidates if pick(d)]
            if chosen:
                return chosen
        return candidates

    def constants_spelling(self, in_text):
        return sorted({d.shown() for names in self.constants.values() for d in names
                       if d.text == in_text and d.scope[:1] != [ANONYMOUS]})


def forwarded_parameter(in_code, in_pos, in_written):
    """When the name written at in_pos is a parameter of the function around
    it: (that function's name, the parameter's place), else None."""
    if not re.match(r'^[A-Za-z_]\w*$', in_written):
        return None
    head = None
    for match in FUNCTION_HEAD.finditer(in_code, 0, in_pos):
        head = match
    if head is None:
        return None
    for index, parameter in enumerate(split_top_level(head.group('parameters'))):
        words = re.findall(r'\w+', parameter.split('=', 1)[0])
        if words and words[-1] == in_written:
            return head.group('name'), index
    return None


def find_uses(in_tree):
    """Every raise and hear of a string event: {text: ['file:line']} raised,
    the same heard, and the faults of the names written."""
    raised, heard, faults = {}, {}, []
    forwarders = {}              # function name -> (book, argument place)
    verbs = set(RAISING) | set(HEARING)

    def note(in_book, in_file, in_pos, in_written, in_may_forward=True):
        if not in_written:
            return
        choice = CHOICE_ARG.match(in_written)
        if choice:
            for written in choice.groups():
                note(in_book, in_file, in_pos, written, in_may_forward)
            return
        if not NAME_ARG.match(in_written):
            return
        where = '%s:%d' % (in_file, line_of(in_tree.code[in_file], in_pos))
        if in_written.startswith('"'):
            text = literal_text(in_written)
            spelling = in_tree.constants_spelling(text)
            if spelling:
                faults.append('%s: the literal %s spells out %s; name the constant'
                              % (where, in_written, ' or '.join(spelling)))
        else:
            found = in_tree.resolve(in_file, in_written)
            if not found:
                forwarded = in_may_forward and forwarded_parameter(in_tree.code[in_file], in_pos, in_written)
                if forwarded and forwarded[0] not in verbs and forwarded[0] not in forwarders:
                    forwarders[forwarded[0]] = (in_book, forwarded[1])
                return
            texts = sorted({d.text for d in found})
            if len(texts) > 1:
                faults.append('%s: %s may stand for %s; qualify it by its class'
                              % (where, in_written, ' or '.join('"%s" (%s)' % (d.text, d.shown()) for d in found)))
                return
            text = texts[0]
        in_book.setdefault(text, []).append(where)

    for file_name, code in in_tree.code.items():
        for match in words(CALLS, code):
            verb = match.group('verb')
            book, index = (raised, RAISING[verb]) if verb in RAISING else (heard, HEARING[verb])
            note(book, file_name, match.start(), argument(code, match.end(), index))
        for match in words([RECORD], code):
            note(raised, file_name, match.start(), argument(code, match.end(), 0))
        for match in words([TYPE_SET], code):
            note(raised, file_name, match.start(), match.group('arg'), False)
    # A function that raises or hears the name it is given does so for its
    # callers' names (and may itself be the forwarder of another).
    followed = set()
    while set(forwarders) - followed:
        name = sorted(set(forwarders) - followed)[0]
        followed.add(name)
        book, index = forwarders[name]
        call = re.compile(r'\b%s\s*\(' % re.escape(name))
        for file_name, code in in_tree.code.items():
            if name in code:
                for match in call.finditer(code):
                    note(book, file_name, match.start(), argument(code, match.end(), index))
    return raised, heard, faults


def read_allowed(in_path, in_shown):
    """The allow-list: {event: line}, and its faults. A line is an event
    followed by its reason; '#' starts a comment."""
    allowed, faults = {}, []
    with open(in_path, encoding='utf-8') as listing:
        for number, raw in enumerate(listing, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            name, _, reason = line.partition(' ')
            if not reason.strip():
                faults.append('%s:%d: "%s" is listed without its reason' % (in_shown, number, name))
            if name in allowed:
                faults.append('%s:%d: "%s" is listed twice' % (in_shown, number, name))
            allowed[name] = number
    return allowed, faults


def pairing_faults(in_raised, in_heard, in_allowed, in_shown_allow, in_shown_root):
    faults = []
    names = set(in_raised) | set(in_heard)
    for name in sorted(names):
        raised = in_raised.get(name, [])
        heard = in_heard.get(name, [])
        if raised and heard:
            if name in in_allowed:
                faults.append('%s:%d: "%s" is listed, yet it is raised and heard'
                              % (in_shown_allow, in_allowed[name], name))
            continue
        if name in in_allowed:
            continue
        if not heard and all(where.startswith(OFFERING_ROOT) for where in raised):
            continue
        what, sites = ('raised but never heard', raised) if raised else ('heard but never raised', heard)
        for where in sites:
            faults.append('%s%s: "%s" is %s' % (in_shown_root, where, name, what))
    for name in sorted(set(in_allowed) - names):
        faults.append('%s:%d: "%s" is listed, yet it is neither raised nor heard'
                      % (in_shown_allow, in_allowed[name], name))
    return faults


def listing(in_raised, in_heard, in_shown_root):
    lines = []
    for name in sorted(set(in_raised) | set(in_heard)):
        lines.append('"%s"' % name)
        for what, book in (('raised', in_raised), ('heard', in_heard)):
            for where in book.get(name, []):
                lines.append('    %s at %s%s' % (what, in_shown_root, where))
    return lines


def main(in_args):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--src', default=os.path.join(here, '..', 'src'))
    parser.add_argument('--allow', default=os.path.join(here, '..', 'docs', 'events_unpaired.txt'))
    parser.add_argument('--list', action='store_true', help='print every event with where it is raised and heard')
    args = parser.parse_args(in_args)
    shown_allow = os.path.relpath(args.allow)
    try:
        allowed, allow_faults = read_allowed(args.allow, shown_allow)
    except OSError as error:
        print('event check: %s' % error, file=sys.stderr)
        return 2
    source = tree(args.src)
    raised, heard, use_faults = find_uses(source)
    shown_root = os.path.basename(os.path.normpath(args.src)) + '/'
    if args.list:
        print('\n'.join(listing(raised, heard, shown_root)))
    faults = [shown_root + fault for fault in use_faults]
    faults += pairing_faults(raised, heard, allowed, shown_allow, shown_root)
    faults += allow_faults
    for fault in faults:
        print(fault)
    if faults:
        print('event check: %d fault(s); an event that cannot pair yet is listed with its reason in %s'
              % (len(faults), shown_allow), file=sys.stderr)
        return 1
    print('event check: %d files, %d string events, each raised and heard or listed in %s'
          % (len(source.code), len(set(raised) | set(heard)), shown_allow))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
