"""The content pipeline: turns a topic's vector art into the game's topic format."""
