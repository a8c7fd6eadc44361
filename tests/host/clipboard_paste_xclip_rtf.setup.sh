source "$BITRA_HOST_TESTS/xclip-offer.sh"
printf '\x01\x02' >data.bin
# Another program owns the clipboard before the host starts, offering rich text only; it serves
# the host's requests for a while and then ends.
offer_clipboard 60 text/rtf <<<'{\rtf1 Bitra}'
