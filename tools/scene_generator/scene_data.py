"""Reads scene data files into classes (the format is described in
tools/scene_generator/README.md).

A data file holds `defaults` lines, classes and families of classes:

    defaults sprite blend 2
    class CHandCursor : Core::CContainer
      sprite ".\\Images\\Ui\\handCursor.png" at 7 19
    end

Every mistake raises DataError naming the file and the line.
"""

import re

from scene_lexer import DataError, Line, Token, read_lines

CHILD_KINDS = ("sprite", "label", "clip", "scene")
POSE_CHANNELS = ("x", "y", "scaleX", "scaleY", "angle", "alpha")
NUMBER = re.compile(r"-?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?$")
INTEGER = re.compile(r"-?\d+$")
COLOUR = re.compile(r"0[xX][0-9A-Fa-f]{8}$")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*$")
CLASS_NAME = re.compile(r"C[A-Za-z0-9_]*$")
TYPE_NAME = re.compile(r"[A-Za-z_][A-Za-z0-9_:<>, ]*$")
VARIABLE = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)(?:=([^{}]*))?\}")
NUMBER_RANGE = re.compile(r"(\d+)\.\.(\d+)$")

# The options `defaults` may give; the rest belong to one child only.
DEFAULTABLE = {"blend", "colour", "font", "align", "valign", "wrap", "layer", "keys"}
CHILD_DEFAULTABLE = {"layer", "keys"}  # `defaults child`: every kind
LABEL_ONLY = {"font", "align", "valign", "wrap", "raw", "text", "ref"}
STYLED = {"sprite", "label"}  # kinds that take blend and colour


class Getter:
    def __init__(self, name, type_name, virtuality, where):
        self.name = name
        self.type_name = type_name  # None: the part's own type
        self.virtuality = virtuality  # None, "virtual" or "override"
        self.where = where


class KeyFrame:
    def __init__(self, time, channels, where):
        self.time = time  # the literal as written
        self.channels = channels  # channel -> literal
        self.where = where


class Child:
    def __init__(self, kind, where):
        self.kind = kind
        self.where = where
        self.image = None  # sprite: the image path
        self.scene_class = None  # scene: the nested class
        self.scene_include = None  # scene: the header of a hand-written class
        self.font = None
        self.text = None
        self.text_is_reference = False
        self.blend = "2"
        self.colour = "0xFFFFFFFF"
        self.align = "0"
        self.valign = "0"
        self.wrap = "0"
        self.raw = False
        self.pose = {}  # channel -> literal, only the channels written
        self.layer = "0"
        self.part = None  # member name when the child is kept as a part
        self.getters = []
        self.lists = []
        self.maps = []  # (map name, key)
        self.keys_mode = None  # None (the class decides), "none", "static", "empty", "list"
        self.keys_from_defaults = False
        self.static_times = None  # "keys static" at these times
        self.keys = []  # KeyFrame


class Timeline:
    def __init__(self, length, where):
        self.length = length
        self.where = where
        self.range = None
        self.loop = "0"
        self.speed = None
        self.ping_pong = False
        self.destroy_on_stop = False
        self.play = False


class Segment:
    def __init__(self, name, start, end, where):
        self.name = name
        self.start = start
        self.end = end
        self.loop = "0"
        self.ping_pong = False
        self.speed = None  # set before playing when written
        self.virtuality = "virtual"
        self.where = where


class Collection:
    """A part list or a part map of a class."""

    def __init__(self, kind, name, where):
        self.kind = kind  # "list" or "map"
        self.name = name
        self.element = None  # a list's element type; None: Core::CComponent
        self.getter = None
        self.virtuality = None
        self.where = where


class SceneClass:
    def __init__(self, name, base, base_include, placeholder, where, data_file):
        self.name = name
        self.base = base
        self.base_include = base_include
        self.placeholder = placeholder
        self.where = where
        self.row_where = None  # a family's class: where its row stands
        self.data_file = data_file  # the relative path of its data file
        self.children = []
        self.timeline = None
        self.segments = []
        self.collections = []
        # Virtual operations the class adds or overrides, in the data's order:
        # ("getter", Child, Getter), ("collection", Collection) or ("segment", Segment).
        self.operations = []


class DataFile:
    def __init__(self, relative_path):
        self.relative_path = relative_path
        self.classes = []


def expect(token, where, what, kind, accepts):
    if token is None or not accepts(token):
        raise DataError(where, f"{what} must be {kind}, not {describe(token)}")
    return token.text


def expect_number(token, where, what):
    return expect(token, where, what, "a number", lambda t: not t.quoted and NUMBER.match(t.text))


def expect_integer(token, where, what):
    return expect(token, where, what, "a whole number", lambda t: not t.quoted and INTEGER.match(t.text))


def expect_string(token, where, what):
    return expect(token, where, what, "a quoted string", lambda t: t.quoted)


def expect_identifier(token, where, what):
    return expect(token, where, what, "a name", lambda t: not t.quoted and IDENTIFIER.match(t.text))


def describe(token):
    return "nothing" if token is None else repr(token)


class Cursor:
    """Reads the tokens of one line from left to right."""

    def __init__(self, tokens, where, start=0):
        self.tokens = tokens
        self.where = where
        self.i = start

    def more(self):
        return self.i < len(self.tokens)

    def peek(self):
        return self.tokens[self.i] if self.i < len(self.tokens) else None

    def take(self):
        token = self.peek()
        self.i += 1
        return token

    def take_word(self):
        token = self.take()
        if token is None or token.quoted:
            raise DataError(self.where, f"expected a word, found {describe(token)}")
        return token.text

    def number(self, what):
        return expect_number(self.take(), self.where, what)

    def integer(self, what):
        return expect_integer(self.take(), self.where, what)

    def string(self, what):
        return expect_string(self.take(), self.where, what)

    def identifier(self, what):
        return expect_identifier(self.take(), self.where, what)

    def peek_number(self):
        token = self.peek()
        return token is not None and not token.quoted and NUMBER.match(token.text)


def read_pose_option(word, cursor, pose):
    """Reads one pose option into pose; False when the word is no pose option."""
    if word == "pose":
        for channel in POSE_CHANNELS:
            pose[channel] = cursor.number(f"the pose's {channel}")
    elif word == "at":
        pose["x"] = cursor.number("x")
        pose["y"] = cursor.number("y")
    elif word in ("x", "y", "angle", "alpha"):
        pose[word] = cursor.number(word)
    elif word == "scale":
        pose["scaleX"] = cursor.number("the scale")
        pose["scaleY"] = cursor.number("the scale") if cursor.peek_number() else pose["scaleX"]
    else:
        return False
    return True


def read_keys_option(cursor, child):
    mode = cursor.take_word()
    if mode == "static":
        times = []
        while cursor.peek_number():
            times.append(KeyFrame(cursor.take().text, {}, cursor.where))
        child.static_times = times or None
    elif mode not in ("none", "empty"):
        raise DataError(cursor.where, f"keys must be static, empty or none, not {mode!r}")
    child.keys_mode = mode


def read_getter(cursor, default_type=None):
    name = cursor.identifier("a getter")
    type_name = default_type
    virtuality = None
    while cursor.more() and cursor.peek().text in ("as", "virtual", "override") and not cursor.peek().quoted:
        word = cursor.take_word()
        if word == "as":
            type_name = cursor.take_word()
            if not TYPE_NAME.match(type_name):
                raise DataError(cursor.where, f"{type_name!r} is not a type")
        else:
            virtuality = word
    return Getter(name, type_name, virtuality, cursor.where)


def read_child_options(cursor, child, allowed=None):
    """Reads options into the child; `allowed` limits them (for defaults)."""
    while cursor.more():
        word = cursor.take_word()
        if allowed is not None and word not in allowed:
            raise DataError(cursor.where, f"{word!r} cannot be a default")
        if word in LABEL_ONLY and child.kind not in ("label", None):
            raise DataError(cursor.where, f"{word!r} belongs to labels, not to a {child.kind}")
        if word in ("blend", "colour") and child.kind not in STYLED and child.kind is not None:
            raise DataError(cursor.where, f"{word!r} belongs to sprites and labels, not to a {child.kind}")
        if read_pose_option(word, cursor, child.pose):
            continue
        if word == "blend":
            child.blend = cursor.integer("the blend kind")
        elif word == "colour":
            token = cursor.take()
            if token is None or token.quoted or not COLOUR.match(token.text):
                raise DataError(cursor.where, f"a colour is written 0xAARRGGBB, not {describe(token)}")
            child.colour = "0x" + token.text[2:].upper()
        elif word == "layer":
            child.layer = cursor.integer("the layer")
        elif word == "font":
            child.font = cursor.string("the font")
        elif word in ("text", "ref"):
            child.text = cursor.string("the text")
            child.text_is_reference = word == "ref"
            if word == "ref" and child.text.count(".") != 1:
                raise DataError(cursor.where, f"a text reference is Document.Id, not {child.text!r}")
        elif word == "align":
            child.align = cursor.integer("the alignment")
        elif word == "valign":
            child.valign = cursor.integer("the vertical alignment")
        elif word == "wrap":
            child.wrap = cursor.number("the wrap width")
        elif word == "raw":
            child.raw = True
        elif word == "part":
            if child.part is not None:
                raise DataError(cursor.where, "the part is named twice")
            child.part = cursor.identifier("the part's name")
        elif word == "get":
            child.getters.append(read_getter(cursor))
        elif word == "hit":
            child.getters.append(Getter("GetHitTarget", "Core::CComponent", "override", cursor.where))
        elif word == "list":
            child.lists.append(cursor.identifier("the list"))
        elif word == "map":
            name = cursor.identifier("the map")
            child.maps.append((name, cursor.string("the key")))
        elif word == "keys":
            read_keys_option(cursor, child)
            child.keys_from_defaults = allowed is not None
        else:
            raise DataError(cursor.where, f"unknown word {word!r}")


class Defaults:
    """The `defaults` lines read so far in a file, by kind."""

    def __init__(self):
        self.lines = {kind: [] for kind in CHILD_KINDS + ("child",)}

    def add(self, line):
        cursor = Cursor(line.tokens, line.where, 1)
        kind = cursor.take_word()
        if kind not in self.lines:
            raise DataError(line.where, f"defaults are given for sprite, label, clip, scene or child, not {kind!r}")
        probe = Child(None if kind == "child" else kind, line.where)
        read_child_options(cursor, probe, self.allowed(kind))  # checks the words now
        self.lines[kind].append(line)

    @staticmethod
    def allowed(kind):
        return CHILD_DEFAULTABLE if kind == "child" else DEFAULTABLE

    def apply(self, child):
        for kind in ("child", child.kind):
            for line in self.lines[kind]:
                read_child_options(Cursor(line.tokens, child.where, 2), child, self.allowed(kind))


def read_child(line, defaults):
    cursor = Cursor(line.tokens, line.where)
    kind = cursor.take_word()
    child = Child(kind, line.where)
    defaults.apply(child)
    child.keys_from_defaults = child.keys_mode is not None
    if kind == "sprite":
        if cursor.peek() is not None and cursor.peek().quoted:
            child.image = cursor.take().text
    elif kind == "scene":
        child.scene_class = cursor.identifier("the nested class")
        if cursor.peek() is not None and cursor.peek().text == "include" and not cursor.peek().quoted:
            cursor.take()
            child.scene_include = cursor.string("the header")
    elif kind == "label":
        if cursor.peek() is not None and cursor.peek().quoted:
            raise DataError(line.where, "a label's text follows `text` or `ref`")
    read_child_options(cursor, child)
    if child.getters and child.part is None:
        first = child.getters[0].name
        child.part = first[3:] if first.startswith("Get") and len(first) > 3 else first
    return child


def read_key(line):
    cursor = Cursor(line.tokens, line.where, 1)
    time = cursor.number("the key's time")
    channels = {}
    while cursor.more():
        word = cursor.take_word()
        if not read_pose_option(word, cursor, channels):
            raise DataError(line.where, f"unknown word {word!r} (a key takes pose, at, x, y, scale, angle, alpha)")
    return KeyFrame(time, channels, line.where)


def read_timeline(line):
    cursor = Cursor(line.tokens, line.where, 1)
    timeline = Timeline(cursor.number("the length"), line.where)
    while cursor.more():
        word = cursor.take_word()
        if word == "range":
            timeline.range = (cursor.number("the range start"), cursor.number("the range end"))
        elif word == "loop":
            timeline.loop = cursor.integer("the loop count")
        elif word == "speed":
            timeline.speed = cursor.number("the speed")
        elif word == "pingpong":
            timeline.ping_pong = True
        elif word == "destroy-on-stop":
            timeline.destroy_on_stop = True
        elif word == "play":
            timeline.play = True
        else:
            raise DataError(line.where, f"unknown word {word!r}")
    return timeline


def read_segment(line):
    cursor = Cursor(line.tokens, line.where, 1)
    name = cursor.identifier("the segment's operation")
    segment = Segment(name, cursor.number("the segment's start"), cursor.number("the segment's end"), line.where)
    while cursor.more():
        word = cursor.take_word()
        if word == "loop":
            segment.loop = cursor.integer("the loop count")
        elif word == "pingpong":
            segment.ping_pong = True
        elif word == "speed":
            segment.speed = cursor.number("the speed")
        elif word == "override":
            segment.virtuality = "override"
        else:
            raise DataError(line.where, f"unknown word {word!r}")
    return segment


def read_collection(line, kind):
    cursor = Cursor(line.tokens, line.where, 1)
    collection = Collection(kind, cursor.identifier(f"the {kind}'s name"), line.where)
    while cursor.more():
        word = cursor.take_word()
        if word == "of" and kind == "list" and collection.element is None:
            collection.element = cursor.take_word()
            if not TYPE_NAME.match(collection.element):
                raise DataError(line.where, f"{collection.element!r} is not a type")
        elif word == "get":
            getter = read_getter(cursor)
            if getter.type_name is not None:
                raise DataError(line.where, f"a {kind}'s getter returns the {kind} itself")
            collection.getter = getter.name
            collection.virtuality = getter.virtuality
        else:
            raise DataError(line.where, f"unknown word {word!r}")
    return collection


def read_class_header(line, start):
    """NAME : BASE [include "header"], from token `start` on."""
    cursor = Cursor(line.tokens, line.where, start)
    name_token = cursor.take()
    colon = cursor.take()
    if name_token is None or colon is None or colon.quoted or colon.text != ":":
        raise DataError(line.where, "a class is written `class NAME : BASE`")
    base_words = []
    depth = 0
    while cursor.more():
        token = cursor.peek()
        if not token.quoted and token.text == "include" and depth == 0 and base_words:
            break
        if token.quoted:
            raise DataError(line.where, f"unexpected string {token!r} in the base")
        cursor.take()
        base_words.append(token.text)
        depth += token.text.count("<") - token.text.count(">")
    if not base_words or depth != 0:
        raise DataError(line.where, "the base class is missing or its <> do not match")
    base = re.sub(r"\s*,\s*", ", ", " ".join(base_words))
    base = re.sub(r"\s*([<>])\s*", r"\1", base).replace(">>", "> >")
    include = None
    if cursor.more():
        cursor.take()
        include = cursor.string("the base's header")
    if cursor.more():
        raise DataError(line.where, f"unexpected {describe(cursor.peek())} after the base")
    return name_token, base, include


def check_keys(child):
    frames = child.keys if child.keys_mode == "list" else child.static_times
    if not frames:
        return
    times = [float(f.time) for f in frames]
    if times[0] != 0 or times[-1] != 1 or any(b <= a for a, b in zip(times, times[1:])):
        raise DataError(frames[0].where, "keys must rise from 0 to 1: " + ", ".join(f.time for f in frames))


def read_class_body(scene_class, body, defaults):
    """Fills the class from its body lines (everything between header and end)."""
    child = None
    for line in body:
        word = line.tokens[0].text if not line.tokens[0].quoted else None
        if word in CHILD_KINDS:
            child = read_child(line, defaults)
            scene_class.children.append(child)
            for getter in child.getters:
                if getter.virtuality:
                    scene_class.operations.append(("getter", child, getter))
        elif word == "key":
            if child is None:
                raise DataError(line.where, "a key belongs to the child above it, and there is none")
            if child.keys_mode not in (None, "list") and not child.keys_from_defaults:
                raise DataError(line.where, f"this child already has `keys {child.keys_mode}`")
            child.keys_mode = "list"
            child.keys_from_defaults = False
            child.keys.append(read_key(line))
        elif word == "timeline":
            if scene_class.timeline is not None:
                raise DataError(line.where, f"the timeline is already given on {scene_class.timeline.where}")
            scene_class.timeline = read_timeline(line)
        elif word == "segment":
            segment = read_segment(line)
            scene_class.segments.append(segment)
            scene_class.operations.append(("segment", segment))
        elif word in ("list", "map"):
            collection = read_collection(line, word)
            scene_class.collections.append(collection)
            if collection.virtuality:
                scene_class.operations.append(("collection", collection))
        else:
            raise DataError(line.where, f"unknown word {describe(line.tokens[0])}")
    finish_class(scene_class)


def finish_class(scene_class):
    """Checks that need the whole class and fills what the class decides."""
    has_timeline = scene_class.timeline is not None
    collections = {}
    for collection in scene_class.collections:
        if collection.name in collections:
            raise DataError(collection.where, f"the {collection.kind} {collection.name!r} is already declared")
        collections[collection.name] = collection
    members = set(collections)
    operations = {}
    for child in scene_class.children:
        if child.keys_mode is None or (child.keys_from_defaults and not has_timeline):
            child.keys_mode = "static" if has_timeline else "none"
        if child.keys_mode != "none" and not has_timeline:
            raise DataError(child.where, "keys need a timeline: give the class a `timeline` line")
        if child.keys_mode == "static" and child.static_times and len(child.static_times) < 2:
            raise DataError(child.where, "static keys need at least two times")
        check_keys(child)
        if child.part is not None:
            if child.part in members:
                raise DataError(child.where, f"a member {child.part!r} already exists in {scene_class.name}")
            members.add(child.part)
        for name in child.lists:
            if collections.get(name, Collection("map", "", "")).kind != "list":
                raise DataError(child.where, f"{scene_class.name} declares no list {name!r}")
        for name, key in child.maps:
            if collections.get(name, Collection("list", "", "")).kind != "map":
                raise DataError(child.where, f"{scene_class.name} declares no map {name!r}")
        for getter in child.getters:
            if getter.name in operations:
                raise DataError(getter.where, f"{getter.name} is already defined in {scene_class.name}")
            operations[getter.name] = getter
    keys_of_maps = set()
    for child in scene_class.children:
        for name, key in child.maps:
            if (name, key) in keys_of_maps:
                raise DataError(child.where, f"the key {key!r} is already in the map {name!r}")
            keys_of_maps.add((name, key))
    for collection in scene_class.collections:
        if collection.getter:
            if collection.getter in operations:
                raise DataError(collection.where, f"{collection.getter} is already defined in {scene_class.name}")
            operations[collection.getter] = collection
    for segment in scene_class.segments:
        if segment.name in operations:
            raise DataError(segment.where, f"{segment.name} is already defined in {scene_class.name}")
        operations[segment.name] = segment
        if not has_timeline:
            raise DataError(segment.where, "a segment needs a timeline: give the class a `timeline` line")


def substitute(text, values, where):
    def replace(match):
        name = match.group(1)
        return values[name] if name in values else match.group(0)

    return VARIABLE.sub(replace, text)


def conditional_columns(body):
    """The columns that `if COLUMN` lines of a family's template test."""
    names = []
    for line in body:
        if not line.tokens[0].quoted and line.tokens[0].text == "if":
            name = expect_identifier(line.tokens[1] if len(line.tokens) > 1 else None, line.where,
                                     "the column after `if`")
            if len(line.tokens) < 3:
                raise DataError(line.where, f"`if {name}` needs a line to keep after it")
            names.append(name)
    return names


def lines_of_row(body, values):
    """The template lines of one row: an `if COLUMN` line (with the key lines
    that follow it) only where the row gives the column a value."""
    kept = []
    dropping = False
    for line in body:
        first = line.tokens[0]
        if not first.quoted and first.text == "key" and dropping:
            continue
        dropping = False
        if not first.quoted and first.text == "if":
            if values[line.tokens[1].text] == "":
                dropping = True
                continue
            line = Line(line.tokens[2:], line.where)
        kept.append(line)
    return kept


def expand_ranges(row_lines):
    """A row with one value written FIRST..LAST stands for a row per number
    from FIRST to LAST, each with that number in the range's place."""
    rows = []
    for row in row_lines:
        ranges = [i for i, t in enumerate(row.tokens) if not t.quoted and NUMBER_RANGE.match(t.text)]
        if not ranges:
            rows.append(row)
            continue
        if len(ranges) > 1:
            raise DataError(row.where, "a row holds at most one range")
        i = ranges[0]
        first, last = (int(n) for n in NUMBER_RANGE.match(row.tokens[i].text).groups())
        if first > last:
            raise DataError(row.where, f"the range {row.tokens[i].text} runs backwards")
        for n in range(first, last + 1):
            tokens = row.tokens[:i] + [Token(str(n), False)] + row.tokens[i + 1:]
            rows.append(Line(tokens, row.where))
    return rows


def expand_family(header_line, body, rows_line, row_lines, placeholder, defaults, data_file):
    """One class per row of a family."""
    variables = [expect_identifier(t, rows_line.where, "a column") for t in rows_line.tokens[1:]]
    if len(set(variables)) != len(variables):
        raise DataError(rows_line.where, "a column is named twice")
    fallback = {}
    tested = conditional_columns(body)
    for line in [header_line] + body:
        for token in line.tokens:
            for match in VARIABLE.finditer(token.text):
                name, value = match.group(1), match.group(2)
                if value is None:
                    if name not in variables and name not in fallback and name not in tested:
                        raise DataError(line.where, f"{{{name}}} is neither a column nor given a default")
                    continue
                if name in fallback and fallback[name] != value:
                    raise DataError(line.where, f"{{{name}}} has two defaults: {fallback[name]!r} and {value!r}")
                fallback[name] = value
    for name in tested:
        if name not in variables:
            fallback.setdefault(name, "")  # a column rows may set; the line is left out where none does
    classes = []
    for row in expand_ranges(row_lines):
        values = {}
        positional = 0
        tokens = row.tokens
        i = 0
        while i < len(tokens):
            token = tokens[i]
            if not token.quoted and "=" in token.text:
                name, value = token.text.split("=", 1)
                if value == "" and i + 1 < len(tokens) and tokens[i + 1].quoted:
                    i += 1
                    value = tokens[i].text
                if name not in variables and name not in fallback:
                    raise DataError(row.where, f"the family has no {{{name}}}")
                values[name] = value
            else:
                if positional >= len(variables):
                    raise DataError(row.where, f"more values than the {len(variables)} columns")
                values[variables[positional]] = token.text
                positional += 1
            i += 1
        for name in variables:
            if name not in values and name not in fallback:
                raise DataError(row.where, f"no value for {{{name}}}")
        for name, value in fallback.items():
            values.setdefault(name, value)

        def expanded(line):
            tokens = [Token(substitute(t.text, values, line.where), t.quoted) for t in line.tokens]
            tokens = [t for t in tokens if t.quoted or t.text != ""]
            return Line(tokens, f"{line.where} (row {row.where})")

        header = expanded(header_line)
        start = 2 if placeholder else 1
        name_token, base, include = read_class_header(header, start)
        scene_class = new_class(name_token, base, include, placeholder, header.where, data_file)
        scene_class.row_where = row.where
        read_class_body(scene_class, [expanded(line) for line in lines_of_row(body, values)], defaults)
        classes.append(scene_class)
    if not classes:
        raise DataError(rows_line.where, "a family without rows makes no class")
    return classes


def new_class(name_token, base, include, placeholder, where, data_file):
    name = name_token.text
    if name_token.quoted or not CLASS_NAME.match(name):
        raise DataError(where, f"a class name starts with C and holds letters, digits and _: {name!r}")
    return SceneClass(name, base, include, placeholder, where, data_file)


def read_data_file(path, relative_path):
    """The classes of one data file, in the file's order."""
    lines = read_lines(path, relative_path)
    data_file = DataFile(relative_path)
    defaults = Defaults()
    i = 0
    while i < len(lines):
        line = lines[i]
        words = line.words()
        first = words[0] if not line.tokens[0].quoted else None
        placeholder = first == "placeholder"
        statement = words[1] if placeholder and len(words) > 1 else first
        if first == "defaults":
            defaults.add(line)
            i += 1
            continue
        if statement not in ("class", "family"):
            raise DataError(line.where, f"unknown word {describe(line.tokens[0])}")
        body = []
        i += 1
        rows_line = None
        row_lines = []
        while True:
            if i >= len(lines):
                raise DataError(line.where, f"this {statement} has no `end`")
            inner = lines[i]
            i += 1
            word = inner.tokens[0].text if not inner.tokens[0].quoted else None
            if word == "end" and len(inner.tokens) == 1:
                break
            if word in ("class", "family", "placeholder", "defaults"):
                raise DataError(inner.where, f"`end` is missing before this line (the {statement} of {line.where})")
            if statement == "family" and word == "rows" and rows_line is None:
                rows_line = inner
            elif rows_line is not None:
                row_lines.append(inner)
            else:
                body.append(inner)
        if statement == "class":
            name_token, base, include = read_class_header(line, 2 if placeholder else 1)
            scene_class = new_class(name_token, base, include, placeholder, line.where, relative_path)
            read_class_body(scene_class, body, defaults)
            data_file.classes.append(scene_class)
        else:
            if rows_line is None:
                raise DataError(line.where, "a family needs a `rows` line naming its columns")
            data_file.classes += expand_family(line, body, rows_line, row_lines, placeholder, defaults,
                                               relative_path)
    return data_file
