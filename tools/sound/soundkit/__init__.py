"""Turns text recipes into Ogg files: speech, scores and synthesised effects."""
