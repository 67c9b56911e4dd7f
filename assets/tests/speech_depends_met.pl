#!/usr/bin/perl
# speech_depends_met.pl DEPENDS PACKAGE...
# Judges, with dpkg's own reading of a Depends field, whether a system holding only the
# named packages (of everything to do with speech) meets the field's speech clauses.
# Prints "met" or "unmet". Clauses that name no speech package are left out: they are the
# libraries the program links, which every system under judgement is taken to have.
use strict;
use warnings;
use Dpkg::Arch qw(get_host_arch);
use Dpkg::Deps;

my ($field, @installed) = @ARGV;
die "usage: $0 DEPENDS PACKAGE...\n" unless defined $field;
my $speech = qr/^(?:qt6-speech-|speech-dispatcher|espeak|flite)/;

sub names {
    my ($clause) = @_;
    return map { $_->{package} } ($clause->isa('Dpkg::Deps::OR') ? $clause->get_deps() : $clause);
}

my $deps = deps_parse($field) or die "cannot read the field: $field\n";
my $wanted = Dpkg::Deps::AND->new();
for my $clause ($deps->get_deps()) {
    $wanted->add($clause) if grep { /$speech/ } names($clause);
}
my $facts = Dpkg::Deps::KnownFacts->new();
# The speech clauses name no version: any version of a package meets them.
$facts->add_installed_package($_, '1', get_host_arch(), 'no') for @installed;
print $wanted->get_evaluation($facts) ? "met\n" : "unmet\n";
