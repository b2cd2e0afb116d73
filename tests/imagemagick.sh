# ImageMagick's convert and import under either major version (sourced, not
# run). Version 7 gathers its tools under one program, magick; the convert it
# keeps for old scripts prints a stray "list" line before the answer of a
# -format that follows -fx, which reads as a number to no one. Version 6 has
# no magick, only the separate programs.
if command -v magick >/dev/null 2>&1; then
  image_convert() { magick "$@"; }
  image_import() { magick import "$@"; }
else
  image_convert() { convert "$@"; }
  image_import() { import "$@"; }
fi
