"""Splits scene data into lines of tokens.

A line is words and quoted strings separated by spaces; "#" outside a
string starts a comment. In a string "\\\\" stands for one backslash and
"\\"" for a quote; every other backslash stands for itself, so image paths
may be written with single or doubled backslashes.
"""


class DataError(Exception):
    """A mistake in scene data, naming the file and the line."""

    def __init__(self, where, message):
        super().__init__(f"{where}: {message}")
        self.where = where
        self.message = message


class Token:
    __slots__ = ("text", "quoted")

    def __init__(self, text, quoted):
        self.text = text
        self.quoted = quoted

    def __repr__(self):
        return f'"{self.text}"' if self.quoted else self.text


class Line:
    """One non-empty line: its tokens and where it stands ("file:line")."""

    __slots__ = ("tokens", "where")

    def __init__(self, tokens, where):
        self.tokens = tokens
        self.where = where

    def words(self):
        return [t.text for t in self.tokens]


def split_line(text, where):
    tokens = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c in " \t\r":
            i += 1
        elif c == "#":
            break
        elif c == '"':
            i += 1
            value = []
            while True:
                if i >= n:
                    raise DataError(where, "a string is not closed")
                c = text[i]
                if c == '"':
                    i += 1
                    break
                if c == "\\" and i + 1 < n and text[i + 1] in '\\"':
                    value.append(text[i + 1])
                    i += 2
                    continue
                value.append(c)
                i += 1
            tokens.append(Token("".join(value), True))
        else:
            start = i
            while i < n and text[i] not in ' \t\r#"':
                i += 1
            tokens.append(Token(text[start:i], False))
    return tokens


def read_lines(path, shown_name):
    """The file's non-empty lines; shown_name is how errors name the file."""
    with open(path, encoding="utf-8") as f:
        content = f.read()
    lines = []
    for number, text in enumerate(content.split("\n"), start=1):
        where = f"{shown_name}:{number}"
        tokens = split_line(text, where)
        if tokens:
            lines.append(Line(tokens, where))
    return lines
