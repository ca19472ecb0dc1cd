"""The sixteen monster colours, one per value. ColorManager uses the same ones (docs/art.md)."""

VALUES = [2 ** n for n in range(1, 17)]

COLORS = {
    2: "#A5DC68",      # leaf green
    4: "#5BBDF2",      # sky blue
    8: "#FFE04A",      # lemon yellow
    16: "#FF9845",     # tangerine
    32: "#FF8CC8",     # bubblegum pink
    64: "#EF4D5A",     # cherry red
    128: "#AE86F5",    # lavender
    256: "#22C7B0",    # turquoise
    512: "#4466EE",    # royal blue
    1024: "#D54BC6",   # magenta
    2048: "#C98A4B",   # caramel
    4096: "#E6F2FF",   # snow white
    8192: "#6B3FD4",   # deep violet
    16384: "#27A85A",  # emerald
    32768: "#C8234F",  # ruby
    65536: "#F5B120",  # royal gold
}

GOLD = "#FFC83A"
GOLD_LIGHT = "#FFF0A0"
GOLD_DARK = "#C77F0A"
CREAM = "#FFF3D6"
