"""Writes scene templates. In attribute names "_" stands for "-"; sequences become words, and None is left out."""

from xml.sax.saxutils import quoteattr


def _text(value):
    if isinstance(value, (list, tuple)):
        return " ".join(map(_text, value))
    if isinstance(value, bool):
        return str(value).lower()
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def tag(kind, *children, **attributes):
    head = kind + "".join(f" {name.replace('_', '-')}={quoteattr(_text(value))}"
                          for name, value in attributes.items() if value is not None)
    body = "".join(f"  {line}\n" for child in children if child for line in child.splitlines())
    return f"<{head}>\n{body}</{kind}>" if body else f"<{head}/>"


def node(name, *children, **attributes):
    return tag("node", *children, name=name, **attributes)


def particles(picture, colors, sizes, life, **attributes):
    """A picture without a folder is one of fx/pictures."""
    return tag("ParticleSystem", picture=picture if "/" in picture else f"fx/pictures/{picture}", colors=colors,
               sizes=sizes, life=life, **attributes)


def fading(colour, opacity="ff"):
    """Colours over a life that fades in and out."""
    return [colour + "00", colour + opacity, colour + opacity, colour + "00"]
