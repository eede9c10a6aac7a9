"""The pieces of tools/make_font.py: one generic pipeline over the drawn cell sizes."""
