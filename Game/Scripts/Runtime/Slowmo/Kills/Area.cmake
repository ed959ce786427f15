# Slow motion on character deaths; apart from the time scale's owner, which the ads and menus use
# without the characters.
tv_area(NAME GameSlowmoKills DIR Game/Scripts/Runtime/Slowmo/Kills DEPS GameSlowmo GameCharacters)
