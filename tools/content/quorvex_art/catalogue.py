"""Fixed vocabulary the pipeline shares with the game's catalogue."""

# Resource names in the order of GAME_IDs (the game's catalogue holds the same
# table; the shipped-topics test checks that every topic.json agrees with it).
RESOURCE_NAMES = [
    "Skeletal_System", "Muscular_System", "Respiratory_System", "Digestive_System",
    "Urinary_System", "Circulatory_System", "Nervous_System", "Endocrine_System",
    "Reproductive_System_Girl", "Reproductive_System_Boy", "Lymphatic_System",
    "Sight_Sense", "Hearing_Sense", "Sight_Sense_Front", "Smell_Sense", "Taste_Sense",
    "Tongue", "Touch_Sense", "Human_Cells", "Skull_Bones", "Brain_Areas", "Neurons", "Teeth",
]

# The interface languages of content/resources/Localization, then Latin.
LANGUAGES = ["English", "Spanish", "German", "French", "Turkish", "Portuguese"]
NAME_KEYS = LANGUAGES + ["Latin"]

# Skin tones by avatar number (0 lightest .. 4 darkest): the tone and its shade.
SKIN_TONES = [
    ("#F7D7C4", "#E4B9A1"),
    ("#EDBF9D", "#D8A47F"),
    ("#D39E74", "#B9835A"),
    ("#A8734D", "#8C5C3A"),
    ("#6F4A32", "#593A26"),
]

# Colour keys: 25 key pixels per world unit; SVG user units are 1/100 unit.
KEY_PIXELS_PER_UNIT = 25
SVG_UNITS_PER_UNIT = 100
# A section's region must hold a disc of this radius, in key pixels.
MIN_TAP_RADIUS = 9.0
# Resolution of the pictures and overlays: a multiple of the keys' so that
# every key pixel covers a whole block of overlay pixels.
DEFAULT_PIXELS_PER_UNIT = 50
ALLOWED_PIXELS_PER_UNIT = (25, 50, 75, 100)
# Decoded size of a topic's pictures, keys and overlays that the game scene's
# memory budget leaves room for.
DECODED_BUDGET_BYTES = 120 * 1024 * 1024


def game_id(resource_name):
    return RESOURCE_NAMES.index(resource_name)
