"""A small low-poly modelling kit: shapes, glTF output, clips from key poses, props and landscapes."""
