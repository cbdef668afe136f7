# SPDX-License-Identifier: MIT
# The game's three fonts, taken from free-licensed Debian font packages (see packages.txt):
#   04b.ttf     the pixel font for numbers and counters (and English text): DotGothic16, drawn on a
#               16-pixel grid, readable digits and separators at counter sizes
#   dohyun.ttf  Korean, with Latin, digits, kana and the hanja of "日本語": Nanum Barun Gothic Bold
#   spoqa.ttf   Japanese, with Latin and digits: IPAex Gothic
# Each row: name|package|file|how a Debian package ships it. "copy": its own copy (the licence
# lets it be embedded), its licence in the package's copyright; "link": a link to the Debian
# font package's file, which the package then depends on (this font's licence bits forbid
# installable embedding).
set(YARVEL_FONTS
    "04b|fonts-dotgothic16|/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf|copy"
    "dohyun|fonts-nanum|/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf|link"
    "spoqa|fonts-ipaexfont-gothic|/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf|copy")
