"""Content tools of the game: catalogues, maps, pictures and sounds, made from seeds."""
