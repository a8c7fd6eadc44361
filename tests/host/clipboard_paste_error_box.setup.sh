source "$BITRA_HOST_TESTS/xclip-offer.sh"
printf '\x01\x02' >data.bin
# Another program owns the clipboard before the host starts, offering a list of one missing file;
# it serves the host's requests for a while and then ends.
printf 'file://%s/missing.bin\r\n' "$PWD" | offer_clipboard 60 text/uri-list
